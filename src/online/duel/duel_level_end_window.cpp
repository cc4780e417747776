/*
 * Shows a duel's result in one of two layouts, win-or-lose or draw, and animates it. OpenWindow
 * reads the scores and result from DuelModeManager, fills the matching canvas and hands over to
 * AnimatePlayers. The window can open more than once a duel, so three members carry state across
 * openings: animated holds back steps that must not repeat, m_doubleAsked keeps the ad button
 * hidden, and m_collectedGems replaces the standard reward once CollectGem has been called.
 */
#include "online/duel/duel_level_end_window.h"

#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/state/data.h"
#include "localisation/localization_key.h"
#include "localisation/localizator.h"
#include "meta/items/avatar_manager.h"
#include "online/duel/ai_name_generator.h"
#include "online/duel/duel_mode_manager.h"
#include "services/ads/my_ad_manager.h"

#include <fmt/core.h>

namespace Zelmor::Glinterra
{
namespace
{
constexpr float RIBBON_DROP = 170;
constexpr float MOVE_DURATION = 1;
constexpr float RIBBON_DURATION = 1.5f;
constexpr float SCALE_DURATION = 1;
constexpr float FRAME_FADE_DURATION = 1;
constexpr float SIDE_FADE_DURATION = 1.5f;
constexpr float SIDE_FADE_DELAY = 2.5f;
constexpr int STAR_METER_FULL = 5000;

// The target is relative to where the ribbon stands: from y 400 it goes to 230. A second call
// would lower it by another 170, so AnimatePlayers calls this on the first opening only.
void DropRibbon(Object& ribbon)
{
    ribbon.MoveTo(ribbon.Position() - Vec2{0, RIBBON_DROP}, RIBBON_DURATION)
        .SetEase(Ease::OutExpo)
        .SetDelay(DuelLevelEndWindow::AVATAR_HIT_ANIMATION_DELAY);
}

// Opacity drops to 0 at once, so the group is hidden through the delay too. The frames are fully
// visible after 1 + 1 = 2 seconds, the sides after 2.5 + 1.5 = 4.
void FadeIn(Object& group, float seconds, float delay)
{
    group.SetOpacity(0);
    group.FadeTo(1, seconds).SetDelay(delay);
}

void ShowGems(Label& label, int gems)
{
    Localizator::Show(label, LocalizationKey::levelend_earngems, LocalizationParameter::levelend_earngems_n, gems);
}
} // namespace

void DuelLevelEndWindow::OnStart()
{
    rewardedButton->clicked.Subscribe(*this, &DuelLevelEndWindow::OnDoubleReward);
    ribbonPositionY = winnerRibbonTransform->Position().y - RIBBON_DROP;
}

void DuelLevelEndWindow::OpenWindow()
{
    // A call while the window is already open would restart the moves and fades.
    if (IsOpen())
        return;
    DefaultWindow::OpenWindow();
    rewardedButton->Owner().SetActive(!m_doubleAsked);

    const DuelModeManager& duel = *DuelModeManager::Instance();
    const AvatarManager& avatars = *AvatarManager::Instance();
    const Picture player = avatars.GetSelectedAvatar();
    const Picture opponent = avatars.OpponentAvatar();
    const std::string userScore = std::to_string(duel.UserScore());
    const std::string opponentScore = std::to_string(duel.OpponentScore());

    // Only a win changes this value, so a draw shows the loser's 1 gem as well.
    int gems = GEM_REWARD_LOSER;
    switch (duel.MatchResult())
    {
    case DuelMatchResult::UserWin:
        winLooseCanvas->SetEnabled(true);
        winnerAvatar->SetPicture(player);
        winnerScore->SetText(userScore);
        loserAvatar->SetPicture(opponent);
        loserScore->SetText(opponentScore);
        winnerNameText->SetText(Data::GetNickName());
        Localizator::Show(*titleText, LocalizationKey::title_won);
        gems = GEM_REWARD_WINNER;
        break;
    case DuelMatchResult::Draw:
        drawCanvas->SetEnabled(true);
        drawPlayerAvatar->SetPicture(player);
        drawPlayerScore->SetText(userScore);
        drawOpponentAvatar->SetPicture(opponent);
        drawOpponentScore->SetText(opponentScore);
        Localizator::Show(*titleText, LocalizationKey::dtitle_draw);
        break;
    // The widgets are named for the outcome, not for the person: after a loss the winner's side
    // holds the opponent's picture and score.
    case DuelMatchResult::OpponentWin:
        winLooseCanvas->SetEnabled(true);
        winnerAvatar->SetPicture(opponent);
        winnerScore->SetText(opponentScore);
        loserAvatar->SetPicture(player);
        loserScore->SetText(userScore);
        // Takes the name drawn last. Drawing here would give the opponent a new name at the end of
        // the duel.
        winnerNameText->SetText(AINameGenerator::LatestRandomName());
        Localizator::Show(*titleText, LocalizationKey::title_lost);
        break;
    }
    AnimatePlayers();
    // Opened again after the gift cards, it still shows what will be paid.
    ShowGems(*duelGemText, m_collectedGems.value_or(gems));
}

void DuelLevelEndWindow::AnimatePlayers()
{
    const DuelMatchResult result = DuelModeManager::Instance()->MatchResult();
    // exchange sets the flag and returns its old value, so firstOpen is true on the first call
    // alone, whichever layout is used.
    const bool firstOpen = !std::exchange(animated, true);
    if (result == DuelMatchResult::Draw)
    {
        // These moves go to fixed points, so they may run again at each opening without drifting.
        drawWinnerObject->MoveTo(winnerFinalPosition, MOVE_DURATION).SetEase(Ease::OutBounce);
        drawLoserObject->MoveTo(loserFinalPosition, MOVE_DURATION).SetEase(Ease::OutBounce);
        if (firstOpen)
        {
            DropRibbon(*drawPlayerRibbonTransform);
            DropRibbon(*drawOpponentTransform);
        }
        FadeIn(*drawWinnerFrameCanvasGroup, FRAME_FADE_DURATION, FRAME_FADE_ANIMATION_DELAY);
        FadeIn(*drawLoserFrameCanvasGroup, FRAME_FADE_DURATION, FRAME_FADE_ANIMATION_DELAY);
        FadeIn(*drawWinnerCanvasGroup, SIDE_FADE_DURATION, SIDE_FADE_DELAY);
        FadeIn(*drawLoserCanvasGroup, SIDE_FADE_DURATION, SIDE_FADE_DELAY);
        return;
    }

    if (result == DuelMatchResult::UserWin)
    {
        winnerObject->MoveTo(winnerFinalPosition, MOVE_DURATION).SetEase(Ease::OutBounce);
        loserObject->MoveTo(loserFinalPosition, MOVE_DURATION).SetEase(Ease::OutBounce);
    }
    else
    {
        // The player stays on the left, under the loser's look.
        if (firstOpen)
        {
            // Repeated on the second opening, the swap would send both sides back across the
            // screen. The two moves below have their targets crossed to match it: by default the
            // loser's side ends at x -150 and the winner's at 150.
            const Vec2 winnerPosition = winnerObject->Position();
            winnerObject->SetPosition(loserObject->Position());
            loserObject->SetPosition(winnerPosition);
        }
        loserObject->MoveTo(winnerFinalPosition, MOVE_DURATION).SetEase(Ease::OutBounce);
        winnerObject->MoveTo(loserFinalPosition, MOVE_DURATION).SetEase(Ease::OutBounce);
    }
    if (firstOpen)
    {
        winnerObject->ScaleTo(winnerScale, SCALE_DURATION).SetDelay(AVATAR_HIT_ANIMATION_DELAY);
        DropRibbon(*winnerRibbonTransform);
        DropRibbon(*loserRibbonTransform);
    }
    FadeIn(*winnerFrameCanvasGroup, FRAME_FADE_DURATION, FRAME_FADE_ANIMATION_DELAY);
    FadeIn(*loserFrameCanvasGroup, FRAME_FADE_DURATION, FRAME_FADE_ANIMATION_DELAY);
    FadeIn(*winnerCanvasGroup, SIDE_FADE_DURATION, SIDE_FADE_DELAY);
    FadeIn(*loserCanvasGroup, SIDE_FADE_DURATION, SIDE_FADE_DELAY);
}

// Both canvases go off whichever was used, so the next opening shows only its own. The three
// members that carry state across openings are kept.
void DuelLevelEndWindow::CloseWindow()
{
    DefaultWindow::CloseWindow();
    winLooseCanvas->SetEnabled(false);
    drawCanvas->SetEnabled(false);
}

void DuelLevelEndWindow::CollecStar(int value)
{
    if (Data::IsTutorial())
        return;
    // The text reads like 1200/5000, while the slider gets the plain count, not a fraction of the
    // full meter.
    collectedStarText->SetText(fmt::format("{}/{}", value, STAR_METER_FULL));
    starProgress->SetValue(static_cast<float>(value));
}

void DuelLevelEndWindow::CollectGem(int value)
{
    // Kept as well as shown, because OpenWindow writes the label again. If a win's 3 gems become
    // 6, a later opening still shows 6.
    m_collectedGems = value;
    ShowGems(*duelGemText, value);
}

void DuelLevelEndWindow::OnDoubleReward()
{
    // Set before the ad's result is known: the offer is used up even if the ad ends without a
    // reward.
    m_doubleAsked = true;
    rewardedButton->Owner().SetActive(false);
    MyAdManager::Instance()->ShowRewardedAd(*this, [](AdManager::RewardedAdResult result) {
        if (result == AdManager::RewardedAdResult::Rewarded)
            MyAdManager::RewardUser(RewardType::DOUBLESTAR);
    });
}
} // namespace Zelmor::Glinterra
