/*
 * Plays the search for an opponent as a fixed sequence of about six seconds; nothing is looked up
 * while it runs. OpenWindow starts the Search routine, which animates the dots, bumps the two
 * avatars together, reveals the opponent's picture, then closes the window and has DuelModeManager
 * show the duel panels.
 */
#include "online/duel/duel_loading_window.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "localisation/localization_key.h"
#include "localisation/localization_manager.h"
#include "meta/items/avatar_manager.h"
#include "online/duel/duel_mode_manager.h"

#include <algorithm>
#include <string>

namespace Zelmor::Glinterra
{
namespace
{
constexpr float PULSE_DURATION = 0.5f;
constexpr int PULSE_LOOPS = 6;
// Twelve steps of 0.25 seconds last 3 seconds, as long as six pulses of 0.5. Change one pair and
// the pulse no longer ends with the dots.
constexpr int DOT_STEPS = 12;
constexpr float DOT_DURATION = 0.25f;
constexpr float HIT_DURATION = 1;
constexpr float PLAYER_BACK_DURATION = 0.5f;
constexpr float OPPONENT_BACK_DURATION = 1;
constexpr float VERSUS_DURATION = 0.5f;
constexpr float REST_DURATION = 2;
} // namespace

void DuelLoadingWindow::OnStart()
{
    TakeTexts();
}

void DuelLoadingWindow::TakeTexts()
{
    findGameString = LocalizationManager::GetTranslation(LocalizationKey::info_findopponent);

    // A character more at each step, until the language's dots are all shown: Japanese and Chinese have two.
    const std::string dots = LocalizationManager::GetTranslation(LocalizationKey::info_findopponent_dots);
    std::size_t end = 0;
    for (std::string& step : searchDotList)
    {
        step = dots.substr(0, end);
        // A byte of the form 10xxxxxx continues a UTF-8 character, so the end moves past it and no
        // character is cut. Three ASCII dots give lengths 0, 1, 2, 3; two three-byte dots give 0,
        // 3, 6, then stay at 6.
        do
            end = std::min(end + 1, dots.size());
        while (end < dots.size() && (static_cast<unsigned char>(dots[end]) & 0xc0) == 0x80);
    }
}

void DuelLoadingWindow::OpenWindow()
{
    DefaultWindow::OpenWindow();
    avatarImage->SetPicture(AvatarManager::Instance()->GetSelectedAvatar());
    StartRoutine(Search());
}

Routine DuelLoadingWindow::Search()
{
    // The window may open in the frame in which the scene starts, before its own start.
    if (findGameString.empty())
        TakeTexts();

    opponentAvatarImage->Owner()
        .ScaleTo(opponentAvatarScale, PULSE_DURATION)
        .SetEase(Ease::Linear)
        .SetLoops(PULSE_LOOPS, Loop::Yoyo);
    for (int i = 0; i < DOT_STEPS; ++i)
    {
        findGameText->SetText(findGameString + searchDotList[i % searchDotList.size()]);
        co_await Seconds(DOT_DURATION);
    }

    findGameText->SetText("");
    playerTransform->MoveTo(playerAvatarHitPosition, HIT_DURATION).SetEase(Ease::OutElastic);
    opponentTransform->MoveTo(opponentAvatarHitPosition, HIT_DURATION).SetEase(Ease::OutElastic);
    co_await Seconds(HIT_DURATION);

    playerTransform->MoveTo(playerAvatarPosition, PLAYER_BACK_DURATION).SetEase(Ease::OutExpo);
    opponentTransform->MoveTo(opponentAvatarPosition, OPPONENT_BACK_DURATION).SetEase(Ease::OutExpo);
    versusTransform->ScaleTo(versusScale, VERSUS_DURATION).SetEase(Ease::OutExpo);
    // The change must come before the picture is read, or the previous opponent would be shown.
    AvatarManager::Instance()->ChangeOpponentAvatar();
    opponentAvatarImage->SetPicture(AvatarManager::Instance()->OpponentAvatar());
    // The longest tween above takes 1 second, which leaves about another to see the pair at rest.
    co_await Seconds(REST_DURATION);

    CloseWindow();
    DuelModeManager::Instance()->SetDuelPanelsVisible();
}

int DuelLoadingWindow::GetRandomTime()
{
    return randomGenerator.Range(MIN_FIND_OPPONENT_DELAY, MAX_FIND_OPPONENT_DELAY) / 1000;
}
} // namespace Zelmor::Glinterra
