// The header of a duel: both players, the tug-of-war bar between them, and the pages that explain the first duel.
#pragma once

#include "core/windows/default_window.h"
#include "online/duel/duel_match_result.h"

class Canvas;
class Image;
class Label;
class Slider;

namespace Zelmor::Glinterra
{
class DuelTopPanel final : public DefaultWindow
{
public:
    /// The bar's value when neither side leads. The bar runs from 0 to twice this.
    static constexpr float CENTRE = 125;

    /// Spends the duel's ticket and names the opponent.
    void OpenWindow() override;

    void Reset();
    /// The player joined a pair: the bar moves towards the opponent by the length of its path.
    void LeftScored();
    void RightScored();
    void SliderChanged(float value);
    /// Counts the finished duel and stores its result.
    DuelMatchResult GetResult();

    /// Shows the next instruction page. After the last one the tiles are freed and the opponent starts.
    void Next();

    int LeftScore() const { return leftScore; }
    int RightScore() const { return rightScore; }

    Handle<Slider> progressBar;
    Handle<Slider> leftFiller;
    Handle<Slider> rightFiller;
    Widget<Label> leftProgressText{"leftProgressText"};
    Widget<Label> rightProgressText{"rightProgressText"};

    std::vector<Handle<Canvas>> progressInstructions;
    Handle<Image> userAvatarImage;
    Widget<Label> userNickName{"userNickName"};
    Handle<Image> opponentAvatarImage;
    Widget<Label> opponentNickname{"opponentNickname"};

private:
    void OnStart() override;

    int leftScore = 0;
    int rightScore = 0;
    int currentInstruction = -1;
};
} // namespace Zelmor::Glinterra
