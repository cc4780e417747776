// The search for an opponent, played before every duel: the player's avatar waits while another one is found.
#pragma once

#include "core/windows/default_window.h"
#include "engine/base/random.h"

#include <array>

class Image;
class Label;

namespace Zelmor::Glinterra
{
class DuelLoadingWindow final : public DefaultWindow
{
public:
    static constexpr int MIN_FIND_OPPONENT_DELAY = 1500;
    static constexpr int MAX_FIND_OPPONENT_DELAY = 3000;

    /// Plays the search, then hands over to the duel.
    void OpenWindow() override;
    /// Whole seconds, 1 or 2.
    int GetRandomTime();

    /// What follows the words at each step: the language's dots, which grow a character at a time.
    std::array<std::string, 4> searchDotList{"", ".", "..", "..."};
    Vec2 playerAvatarPosition{-199, 129};
    Vec2 opponentAvatarPosition{196, -115.5f};
    Vec2 playerAvatarHitPosition{-182, 0};
    Vec2 opponentAvatarHitPosition{186, -7.6f};
    float versusScale = 0.75f;
    float opponentAvatarScale = 1.2f;

    Handle<Object> playerTransform;
    Handle<Object> opponentTransform;
    Handle<Object> versusTransform;
    Handle<Image> avatarImage;
    Handle<Image> opponentAvatarImage;
    Widget<Label> findGameText{"findGameText"};

private:
    void OnStart() override;
    void TakeTexts();
    Routine Search();

    std::string findGameString;
    Random randomGenerator = Random::Shared().Fork();
};
} // namespace Zelmor::Glinterra
