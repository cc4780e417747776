// What follows a cleared board: the gems, the next level, the window that a level may bring, and the star meter.
#include "game/controller/game_manager.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/motion/animator.h"
#include "engine/time/time.h"
#include "engine/ui/control.h"
#include "game/board/board_manager.h"
#include "game/board/star.h"
#include "game/hud/ui_manager.h"
#include "game/sound/sound_manager.h"
#include "game/state/data.h"
#include "meta/achievements/achievement_manager.h"
#include "meta/rewards/gift_panel.h"
#include "meta/rewards/unlock_item_window.h"
#include "online/duel/duel_level_end_window.h"
#include "online/duel/duel_mode_manager.h"
#include "platform/device/device.h"
#include "platform/services.h"
#include "services/ads/ad_manager.h"
#include "services/ads/my_ad_manager.h"
#include "services/analytics/analytics_manager.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Zelmor::Glinterra
{
using namespace Data::ConstStrings;

namespace
{
constexpr int LEVEL_GEMS = 1;
/// On top of LEVEL_GEMS.
constexpr int DUEL_WIN_GEMS = 2;
constexpr float AD_BUTTON_DELAY = 0.5f;
constexpr float WINDOW_DELAY = 1;
constexpr float CONFETTI_DELAY = 3.3f;
constexpr int METER_STEP = 10;
constexpr float METER_TICK = 0.025f;
constexpr int METER_SOUND_EVERY = 40;
constexpr float METER_SOUND_VOLUME = 0.8f;
constexpr float METER_BOUNCE_SCALE = 0.7f;
constexpr float METER_BOUNCE_DURATION = 0.75f;
constexpr float GIFT_DELAY = 2;
constexpr float BUTTONS_DELAY = 1;
constexpr float GAME_OVER_DELAY = 1;
/// The stars of the last match are still on their way when the board empties; none flies for longer than this.
constexpr float LONGEST_STAR_FLIGHT = 3;
constexpr char NEXT_TRIGGER[] = "Next";

constexpr int STAR_GATHERER_STARS = 500;
constexpr int STAR_MASTER_STARS = 2000;

int AddedSafely(int value, int more)
{
    return value > std::numeric_limits<int>::max() - more ? std::numeric_limits<int>::max() : value + more;
}

/// After the levels that lead to 6, 11, 21, ... 101.
bool OpensUnlockItem(int newLevel)
{
    return newLevel == 6 || (newLevel >= 11 && newLevel <= 101 && (newLevel - 1) % 10 == 0);
}

/// After the levels that lead to 4, 9, 14, ...
bool OpensSpinWheel(int newLevel)
{
    return (newLevel - 1) % 5 == 3;
}

bool IsOnline()
{
    const auto* device = platform::Find<platform::Device>();
    return device && device->IsOnline();
}

void UnlockLevelAchievements(int newLevel)
{
    AchievementManager& achievements = AchievementManager::Instance();
    if (newLevel == 6)
        achievements.TryUnlock(Achievement::island_hopper);
    else if (newLevel == 21)
        achievements.TryUnlock(Achievement::map_explorer);
    else if (newLevel == 101)
        achievements.TryUnlock(Achievement::glinterra);
}

void PlayMeterTick()
{
    static constexpr UISounds TICKS[] = {UISounds::TILE_STARFILLUP_1, UISounds::TILE_STARFILLUP_2,
                                         UISounds::TILE_STARFILLUP_3};
    Zelmor_SoundManager::Instance()->PlayUISound(TICKS[Random::Shared().Range(0, 3)], METER_SOUND_VOLUME);
}

bool IsGiftOpen()
{
    return Data::UiManager->IsOpen(WindowType::Gift);
}
} // namespace

void Zelmor_GameManager::CheckIfLevelCleared(bool force)
{
    if (m_levelCleared)
        return;
    if (force || (Data::BoardManager->GridTiles().empty() && !Data::IsTutorial()))
        LevelCleared();
}

void Zelmor_GameManager::LevelCleared()
{
    // A bomb booster asks once for each bomb that lands, and once more when it has gone off.
    if (m_levelCleared)
        return;
    m_levelCleared = true;
    StartRoutine(LevelClearedSequence());
}

Routine Zelmor_GameManager::LevelClearedSequence()
{
    Log::Info("Level Cleared");
    if (IsOnline())
        AdManager::Instance().ShowInterstitial();
    m_selectionBlock = Data::BoardManager->TileSelectionBlocked.Take();
    KillHintTween();
    m_idleTimer.Stop();
    EndPlay();

    m_currentGem += LEVEL_GEMS;
    if (Data::IsDuel() && DuelModeManager::Instance()->MatchResult() == DuelMatchResult::UserWin)
        m_currentGem += DUEL_WIN_GEMS;
    // Gems of an earlier reward may still be waiting to fly in.
    Data::SetCurrentCollectedGem(AddedSafely(Data::CurrentCollectedGem(), m_currentGem));
    int level = Data::CurrentLevel();
    if (!Data::IsDuel())
        Data::SetCurrentLevel(++level);
    // Stored with the level and the gems, before anything else saves them: stars still in flight included.
    CommitLevelStars();
    if (!Data::IsDuel())
        UnlockLevelAchievements(level);

    co_await WaitForFlyingStars();
    // Any that set off after the board was cleared.
    CommitLevelStars();
    CollectStar(m_meterStart);

    co_await Seconds(AD_BUTTON_DELAY);
    if (moreGemsBtn)
        moreGemsBtn->clicked.Subscribe(*this, &Zelmor_GameManager::OnMoreGems);

    co_await Seconds(WINDOW_DELAY);
    co_await OpenWindowAfterLevel(level);
}

Routine Zelmor_GameManager::WaitForFlyingStars()
{
    const auto inFlight = [] {
        const auto flyers = Data::UiManager->flyerParent->FindAll<Zelmor_Star>();
        return std::ranges::any_of(flyers, [](const Zelmor_Star* star) { return !star->Owner().IsDoomed(); });
    };
    for (float waited = 0; waited < LONGEST_STAR_FLIGHT && inFlight(); waited += Time::Delta())
        co_await NextFrame();
}

int Zelmor_GameManager::StarsOnTheirWay()
{
    if (!Data::UiManager || !Data::UiManager->flyerParent)
        return 0;
    int stars = 0;
    for (const Zelmor_Star* star : Data::UiManager->flyerParent->FindAll<Zelmor_Star>())
        stars = AddedSafely(stars, std::max(star->StarsCarried(), 0));
    return stars;
}

// The level's stars are stored as the level ends, those still in flight with them, so that a game that is killed or
// left before they land or before the meter has counted them loses none. The panel and the meter then only show what
// is stored already. A gift that the meter would have opened opens at the next level end.
void Zelmor_GameManager::CommitLevelStars()
{
    if (!m_levelCleared)
        return;
    const bool first = !std::exchange(m_starsCommitted, true);
    if (first)
        m_meterStart = Data::CurrentRewardStar();
    // Landed and flying stars only ever add up to more; a star that lands moves from one to the other.
    const int earned = AddedSafely(std::max(Data::CollectedStar, 0), StarsOnTheirWay());
    const int more = std::max(earned - m_levelStars, 0);
    if (!first && more == 0)
        return;
    m_levelStars += more;

    const int lifetime = AddedSafely(Data::LoadInt(COLLECTED_STAR), more);
    Data::Save(COLLECTED_STAR, lifetime);
    Data::SetCurrentRewardStar(AddedSafely(Data::CurrentRewardStar(), more));
    if (const int bucketed = AddedSafely(Data::LoadInt(BUCKETED_SCORE), more); bucketed != 0)
    {
        Data::Save(BUCKETED_SCORE, bucketed);
        Log::Info("LB current score to be written : {}", bucketed);
    }
    // These write the store through at once: last, so that it never holds the level without its stars.
    AchievementManager::Instance().IncrementAndCheck(Achievement::star_gatherer, lifetime, STAR_GATHERER_STARS);
    AchievementManager::Instance().IncrementAndCheck(Achievement::star_master, lifetime, STAR_MASTER_STARS);
}

Routine Zelmor_GameManager::OpenWindowAfterLevel(int level)
{
    Zelmor_UiManager& ui = *Data::UiManager;
    if (Data::IsDuel())
    {
        ui.OpenWindow(WindowType::DuelLevelEnd);
        LevelEndTasks();
        co_return;
    }

    if (OpensUnlockItem(level))
    {
        if (unlockItemWindow)
            unlockItemWindow->SetSkipAction([this] { OnUnlockItemDone(); });
        ui.OpenPopupWindow(PopupWindowType::UnlockItem);
        co_await NextFrame();
        // The window stays shut when nothing is left to unlock, and then never calls back.
        if (ui.ActivePopupWindow() != PopupWindowType::UnlockItem)
            OnUnlockItemDone();
        co_return;
    }

    if (OpensSpinWheel(level))
    {
        AnalyticsManager::LogEvent(AnalyticsEvent::c_show_spinwheel_levelend);
        ui.OpenWindow(WindowType::SpinWheel);
        while (ui.IsOpen(WindowType::SpinWheel))
            co_await NextFrame();
    }
    ShowWinPanel();
    LevelEndTasks();
}

void Zelmor_GameManager::OnUnlockItemDone()
{
    if (!m_levelCleared || m_unlockItemDone)
        return;
    m_unlockItemDone = true;
    Zelmor_UiManager& ui = *Data::UiManager;
    if (ui.ActivePopupWindow() == PopupWindowType::UnlockItem)
        ui.ClosePopupWindow(PopupWindowType::UnlockItem);
    ShowWinPanel();
    LevelEndTasks();
}

void Zelmor_GameManager::ShowWinPanel()
{
    Data::UiManager->winningLoosingPanel.Set(true);
}

void Zelmor_GameManager::LevelEndTasks()
{
    if (m_levelEndStarted)
        return;
    m_levelEndStarted = true;
    StartRoutine(LevelEndSequence());
}

Routine Zelmor_GameManager::LevelEndSequence()
{
    if (confetti)
        confetti->SetActive(true);
    Zelmor_SoundManager::Instance()->PlayConfetti();
    if (!Data::IsDuel())
        Data::UiManager->winningLoosingPanel.CollectGem(m_currentGem);
    co_await Seconds(CONFETTI_DELAY);

    co_await FillStarMeter(m_meterStart, m_levelStars);
    StartGemMultiplier();
    co_await Seconds(BUTTONS_DELAY);

    ShowNextButtons();
    co_await EndOfFrame();
    m_selectionBlock.Release();
}

Routine Zelmor_GameManager::FillStarMeter(int meter, int stars)
{
    int counted = 0;
    do
    {
        // The last tick counts only the stars that are left.
        const int step = std::min(METER_STEP, stars - counted);
        meter = AddedSafely(meter, step);
        counted += step;
        while (meter >= MAX_STAR_REWARD)
        {
            CollectStar(MAX_STAR_REWARD);
            if (auto& bar = Data::IsDuel() ? duelProgressBar : starProgressBar)
                bar->ScaleTo(METER_BOUNCE_SCALE, METER_BOUNCE_DURATION).SetLoops(2, Loop::Yoyo);
            co_await Seconds(GIFT_DELAY);
            meter -= MAX_STAR_REWARD;
            Data::UiManager->OpenWindow(WindowType::Gift);
            Log::Info("Reward is given to the user");
            StartRoutine(SpendFullMeterOnGift());
        }
        if (counted < stars)
        {
            if (counted % METER_SOUND_EVERY == 0 && !IsGiftOpen())
                PlayMeterTick();
            CollectStar(meter);
            if (starAnim)
                starAnim->SetEnabled(true);
            co_await Seconds(METER_TICK);
        }
    } while (counted < stars);
    CollectStar(meter);
    if (starAnim)
        starAnim->SetEnabled(false);
}

// The stored meter lets go of the gift once a card has been turned or the box has been closed: a level left with the
// box still shut brings it back at the next level end, but one whose card was already paid doesn't pay it again.
Routine Zelmor_GameManager::SpendFullMeterOnGift()
{
    const auto cardsLeft = [this] { return giftPanel ? giftPanel->RemainingGiftCount() : 0; };
    const int unturned = cardsLeft();
    while (IsGiftOpen() && cardsLeft() == unturned)
        co_await NextFrame();
    Data::SetCurrentRewardStar(Data::CurrentRewardStar() - MAX_STAR_REWARD);
}

void Zelmor_GameManager::CollectStar(int stars) const
{
    if (!Data::IsDuel())
        Data::UiManager->winningLoosingPanel.CollecStar(stars);
    else if (duelEndWindow)
        duelEndWindow->CollecStar(stars);
}

void Zelmor_GameManager::StartGemMultiplier()
{
    if (gemMeterCursorAnim)
        gemMeterCursorAnim->SetEnabled(true);
    if (cursorCicleBtn)
        cursorCicleBtn->SetInteractable(true);
    if (tapToStopObj)
        tapToStopObj->SetActive(true);
    if (moreGemsBtn && !m_moreGemsPaid)
        moreGemsBtn->SetInteractable(true);
    if (!Data::IsDuel() && !IsGiftOpen())
    {
        Zelmor_SoundManager::Instance()->PlayUISound(UISounds::LEVELEND_CRYSTALCOUNTER_START);
        Zelmor_SoundManager::Instance()->PlayUISoundLooped(UISounds::LEVELEND_CRYSTALCOUNTER_LOOP);
    }
}

void Zelmor_GameManager::ShowNextButtons()
{
    const auto bringIn = [](const Handle<Button>& button, const Handle<Animator>& animator) {
        // Shown first: an animator that is activated starts again with its idle clip.
        if (button)
            button->Owner().SetActive(true);
        if (animator)
            animator->SetTrigger(NEXT_TRIGGER);
    };
    if (Data::IsDuel())
    {
        bringIn(duelNextButton, duelNextBtnAnim);
        bringIn(duelHomeButton, duelHomeBtnAnim);
    }
    else
    {
        Data::UiManager->winningLoosingPanel.ShowHardGameUI(Data::IsHardLevel(Data::CurrentLevel()));
        bringIn(nextButton, nextBtnAnim);
        bringIn(homeButton, homeBtnAnim);
    }
    Zelmor_SoundManager::Instance()->PlayDoubleContinueBtnAppear();
}

int Zelmor_GameManager::GemMultiplier(float angle)
{
    if (angle >= -27 && angle <= 90)
        return 2;
    if (angle >= -64 && angle <= -28)
        return 3;
    return 4;
}

void Zelmor_GameManager::OnGetGemMultiplier()
{
    if (!gemMeterCursorAnim || !gemMeterCursorAnim->IsEnabled())
        return;
    gemMeterCursorAnim->SetEnabled(false);
    m_currentGem *= GemMultiplier(WrapAngle(gemMeterCursorAnim->Owner().Rotation()));
    // The counter's loop ends with the needle.
    Zelmor_SoundManager::Instance()->StopUISound();
    if (cursorCicleBtn)
    {
        cursorCicleBtn->SetInteractable(false);
        cursorCicleBtn->SetEnabled(false);
    }
    if (tapToStopObj)
        tapToStopObj->SetActive(false);
}

void Zelmor_GameManager::OnMoreGems()
{
    if (m_moreGemsPaid)
        return;
    // The ad pays what the needle shows, so it stops where it is.
    OnGetGemMultiplier();
    Zelmor_SoundManager::Instance()->StopUISound();
    MyAdManager::Instance()->ShowRewardedAd(*this, [this](AdManager::RewardedAdResult result) {
        if (result != AdManager::RewardedAdResult::Rewarded || m_moreGemsPaid)
            return;
        m_moreGemsPaid = true;
        moreGemsBtn->SetInteractable(false);
        MyAdManager::RewardUser(RewardType::DOUBLESTAR);
    });
}

void Zelmor_GameManager::GetMoreGem()
{
    if (Data::IsDuel())
    {
        const int before = m_currentGem;
        m_currentGem *= 2;
        Data::SetCurrentCollectedGem(AddedSafely(Data::CurrentCollectedGem(), m_currentGem - before));
        if (duelEndWindow)
            duelEndWindow->CollectGem(m_currentGem);
        return;
    }
    // The gem paid at the clear is pending already.
    Data::SetCurrentCollectedGem(AddedSafely(Data::CurrentCollectedGem(), m_currentGem - LEVEL_GEMS));
    Data::UiManager->winningLoosingPanel.CollectGem(m_currentGem);
    Zelmor_SoundManager::Instance()->StopUISound();
    Zelmor_SoundManager::Instance()->PlayUISound(UISounds::LEVELEND_CRYSTALCOUNTER_REWARD);
}

Routine Zelmor_GameManager::GameOver()
{
    EndPlay();
    Data::UiManager->timePanel.Set("00:00");
    Data::BoardManager->SetActiveTiles(false);
    co_await Seconds(GAME_OVER_DELAY);
    Data::BoardManager->boardParent->SetActive(false);
}
} // namespace Zelmor::Glinterra
