// The level timer, the combo, and the idle timer that draws the eye to the hint.
#include "game/controller/game_manager.h"

#include "engine/base/log.h"
#include "engine/time/time.h"
#include "engine/ui/control.h"
#include "game/board/board_manager.h"
#include "game/hud/ui_manager.h"
#include "game/state/data.h"
#include "services/ads/ad_manager.h"

#include <algorithm>
#include <optional>

namespace Zelmor::Glinterra
{
namespace
{
// SetComboCounter clamps to this, and MainController passes it negated to drop whatever combo is
// running.
constexpr int MAX_COMBO = 5;
constexpr std::size_t INTERSTITIAL_MIN_TILES = 20;
constexpr int PULSE_FROM_SECONDS = 30;
constexpr int PULSE_EVERY_SECONDS = 5;
/// Far beyond any level's time. A stored time can be anything.
constexpr float LONGEST_SHOWN_TIME = 1e9f;
constexpr float HINT_BOUNCE_SCALE = 0.9f;
constexpr int HINT_BOUNCE_LOOPS = 6;

// Clamping comes before the cast, because converting a float that int can't hold is undefined.
// Time that has run below zero gives 0, and 59.9 gives 59.
int WholeSeconds(float time)
{
    return static_cast<int>(std::clamp(time, 0.0f, LONGEST_SHOWN_TIME));
}

/// The time left at which a long level breaks for an ad; none for a short one.
std::optional<float> InterstitialThreshold(GridSize size, float totalTime)
{
    // A 6 by 8 board with 180 seconds breaks at 90 left; the same board with 179 seconds gets no
    // break.
    if (size.columns == 6 && (size.rows == 8 || size.rows == 10) && totalTime >= 180)
        return 90;
    if (size.columns == 7 && (size.rows == 10 || size.rows == 12) && totalTime >= 240)
        return 120;
    return std::nullopt;
}
} // namespace

// The flags are cleared before InputReceived, which would return at once if stayStillTimedOut were
// still set from the last level. The total is kept apart from the running time because the ad
// threshold depends on it.
void Zelmor_GameManager::SetTimer(float min, float sec)
{
    m_currentTime = m_totalTime = min * 60 + sec;
    startGame = true;
    stayStillTimedOut = false;
    interstitialShown = false;
    InputReceived();
}

void Zelmor_GameManager::MainController()
{
    if (!startGame || Data::IsTutorial())
        return;

    // An expired combo falls to 0 from any height, since the sum is clamped: 3 - 5 gives 0.
    if (ComboTimer() <= 0)
        SetComboCounter(-MAX_COMBO);

    Zelmor_UiManager& ui = *Data::UiManager;
    // Timer() is what makes time pass, so a branch taken before it also stops the clock and the
    // mid-level ad.
    if (Data::NoTimer)
        ui.timePanel.HideTimer();
    // The last tiles were taken in time, and the level is won, however long their removal takes.
    else if (Data::BoardManager->AllTilesTaken())
        return;
    else if (Timer() <= 0 && ui.ActivePopupWindow() != PopupWindowType::TimeUpWindow)
        ui.OpenPopupWindow(PopupWindowType::TimeUpWindow);
}

void Zelmor_GameManager::SetComboCounter(int value)
{
    if (Data::IsTutorial())
        return;

    Data::CurrentCombo = std::clamp(Data::CurrentCombo + value, 0, MAX_COMBO);
    // GetComboTimer reads the stored combo, so that has to be updated first.
    m_ComboTimer = Data::CurrentCombo == 0 ? 0 : GetComboTimer();
    if (auto& panel = Data::UiManager->comboCounterPanel; panel && !Data::IsDuel())
        panel->Set(m_ComboTimer, Data::CurrentCombo);
}

// ComboCounterPanel divides by this to fill its ring, so no case may return 0, not even the
// default that combo 0 falls into.
float Zelmor_GameManager::GetComboTimer()
{
    switch (Data::CurrentCombo)
    {
    case 1: return 3;
    case 2: return 2;
    default: return 1.5f;
    }
}

// Without a panel the combo has no time at all, and MainController then resets it on its next
// pass.
float Zelmor_GameManager::ComboTimer()
{
    auto& panel = Data::UiManager->comboCounterPanel;
    if (m_ComboTimer <= 0 || !panel)
        return m_ComboTimer = 0;

    m_ComboTimer -= Time::Delta();
    panel->Set(m_ComboTimer);
    return m_ComboTimer;
}

float Zelmor_GameManager::Timer()
{
    if (Data::FreezeTime())
        return m_currentTime;

    m_currentTime -= Time::Delta();
    CheckMidLevelInterstitial();
    ShowTime();
    return m_currentTime;
}

void Zelmor_GameManager::CheckMidLevelInterstitial()
{
    Zelmor_BoardManager& board = *Data::BoardManager;
    // With fewer than 20 tiles left the level is nearly done and isn't interrupted. The flag keeps
    // the test below, true on each later frame, from asking again.
    if (interstitialShown || board.GridTiles().size() < INTERSTITIAL_MIN_TILES)
        return;

    const auto threshold = InterstitialThreshold(board.BoardSize(), m_totalTime);
    if (threshold && m_currentTime <= *threshold)
    {
        AdManager::Instance().ShowInterstitial();
        interstitialShown = true;
    }
}

std::string Zelmor_GameManager::TimeText() const
{
    const int seconds = WholeSeconds(m_currentTime);
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void Zelmor_GameManager::ShowTime() const
{
    const int seconds = WholeSeconds(m_currentTime);
    const std::string text = TimeText();
    TimePanel& panel = Data::UiManager->timePanel;
    // The new text is compared with what the panel still shows, so this must run before Set. The
    // pulse then starts once, as 00:26 turns into 00:25, and not on every frame of that second.
    if (seconds > 0 && seconds <= PULSE_FROM_SECONDS && seconds % PULSE_EVERY_SECONDS == 0 && text != panel.Text())
        panel.Tween();
    panel.Set(text);
}

// Input restarts the idle wait only until it has once run out; after that the hint stays quiet
// until SetTimer clears the flag.
void Zelmor_GameManager::InputReceived()
{
    if (stayStillTimedOut)
        return;
    m_idleTimer.Stop();
    if (!Data::IsTutorial())
        m_idleTimer = StartRoutine(StayStill());
}

Routine Zelmor_GameManager::StayStill()
{
    co_await Seconds(STAY_STILL_TIMEOUT_DELAY);
    if (startGame)
    {
        stayStillTimedOut = true;
        BounceHintButton();
    }
}

void Zelmor_GameManager::BounceHintButton()
{
    if (!hintButton || Data::CurrentLevel() < hintStartLevel)
        return;
    // Six yoyo loops are three trips there and back, so the button ends at the scale it began
    // with.
    hintTween =
        hintButton->Owner().ScaleTo(HINT_BOUNCE_SCALE, HINT_BOUNCE_DELAY).SetLoops(HINT_BOUNCE_LOOPS, Loop::Yoyo);
}

void Zelmor_GameManager::KillHintTween()
{
    Log::Info("Kill hint tween");
    if (!hintTween.IsRunning())
        return;
    hintTween.Kill();
    // A killed tween leaves the button at whatever scale it had reached.
    hintButton->Owner().SetScale(hintLocalScale);
}
} // namespace Zelmor::Glinterra
