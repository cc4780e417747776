// The end of a duel: both players with their totals, the winner raised, the gems won and an ad that doubles them.
#pragma once

#include "core/windows/default_window.h"

#include <optional>

class Button;
class Canvas;
class Image;
class Label;
class Slider;

namespace Zelmor::Glinterra
{
class DuelLevelEndWindow final : public DefaultWindow
{
public:
    static constexpr int GEM_REWARD_WINNER = 3;
    static constexpr int GEM_REWARD_LOSER = 1;
    static constexpr float AVATAR_RIBBON_ANIMATION_DELAY = 1.5f;
    static constexpr float AVATAR_HIT_ANIMATION_DELAY = 1.0f;
    static constexpr float FRAME_FADE_ANIMATION_DELAY = 1.0f;
    static constexpr float AVATAR_SCALE_ANIMATION_DELAY = 3;

    /// Fills it from the duel's result. It is opened again after the gift cards, and then only moves and fades again.
    void OpenWindow() override;
    void CloseWindow() override;
    /// The gift meter.
    void CollecStar(int value);
    void CollectGem(int value);

    // The win-or-lose layout. The winner's side is on the left until a loss swaps them.
    Handle<Canvas> winLooseCanvas;
    Handle<Object> winnerObject;
    Handle<Image> winnerAvatar;
    Widget<Label> winnerScore{"winnerScore"};
    Widget<Label> winnerNameText{"winnerNameText"};
    Handle<Object> winnerRibbonTransform;
    /// Their opacity is what fades.
    Handle<Object> winnerCanvasGroup;
    Handle<Object> winnerFrameCanvasGroup;
    Handle<Object> loserObject;
    Handle<Image> loserAvatar;
    Widget<Label> loserScore{"loserScore"};
    Handle<Object> loserRibbonTransform;
    Handle<Object> loserCanvasGroup;
    Handle<Object> loserFrameCanvasGroup;

    // The draw layout: the player on the left.
    Handle<Canvas> drawCanvas;
    Handle<Object> drawWinnerObject;
    Handle<Image> drawPlayerAvatar;
    Widget<Label> drawPlayerScore{"drawPlayerScore"};
    Handle<Object> drawPlayerRibbonTransform;
    Handle<Object> drawWinnerCanvasGroup;
    Handle<Object> drawWinnerFrameCanvasGroup;
    Handle<Object> drawLoserObject;
    Handle<Image> drawOpponentAvatar;
    Widget<Label> drawOpponentScore{"drawOpponentScore"};
    Handle<Object> drawOpponentTransform;
    Handle<Object> drawLoserCanvasGroup;
    Handle<Object> drawLoserFrameCanvasGroup;

    /// Says who won.
    Widget<Label> titleText{"duelResultTitle"};
    Widget<Label> duelGemText{"duelGemText"};
    Widget<Label> collectedStarText{"collectedStarText"};
    Handle<Slider> starProgress;
    Widget<Button> rewardedButton{"rewardedButton"};

    Vec2 winnerFinalPosition{-150, 230};
    Vec2 loserFinalPosition{150, 230};
    float winnerScale = 0.85f;

private:
    void OnStart() override;
    void AnimatePlayers();
    void OnDoubleReward();

    bool animated = false;
    float ribbonPositionY = 0;
    /// The double is offered once a duel, also when the window comes back after the gift cards.
    bool m_doubleAsked = false;
    /// What the level controller has said the duel pays, once it has: the doubled reward, for one.
    std::optional<int> m_collectedGems;
};
} // namespace Zelmor::Glinterra
