// The level controller: it starts the level, runs its timer and combo, pays out gems, and leaves the scene.
#pragma once

#include "core/singleton_behaviour.h"
#include "engine/motion/tween.h"
#include "game/state/latch.h"

#include <string>

class Button;

namespace Zelmor::Glinterra
{
class GiftPanel;
class Zelmor_Star;

class Zelmor_GameManager final : public SingletonBehaviour<Zelmor_GameManager>
{
public:
    /// Seconds without a match attempt before the hint button bounces.
    static constexpr float STAY_STILL_TIMEOUT_DELAY = 30;
    static constexpr float HINT_BOUNCE_DELAY = 0.5f;

    /// Raised with the level number, also for the tutorial and for duels.
    static inline Event<int> LevelStartedStaticEvent;

    /// Gives the level its time and sets it running.
    void SetTimer(float min, float sec);
    void UpdateTimer(float seconds) { m_currentTime = seconds; }
    /// The seconds left.
    float CurrentTime() const { return m_currentTime; }
    void SetCurrentTime(float seconds) { m_currentTime = seconds; }
    float TotalTime() const { return m_totalTime; }

    /// The timer and the combo run: the level is neither paused nor over.
    bool IsRunning() const { return startGame; }
    /// Pauses play with false, and resumes it with true.
    void OnBack(bool state);
    /// The level is won or lost. The timer and the combo stop, and OnBack no longer starts them.
    void EndPlay();
    bool IsOver() const { return m_isOver; }

    /// Adds to the combo, which runs from 0 to 5, and refills its timer.
    void SetComboCounter(int value);
    /// How long the current combo lasts when it is fresh.
    static float GetComboTimer();

    /// Restarts the idle timer.
    void InputReceived();
    void KillHintTween();

    /// Flies that many of the pending gems into the wallet; none when fewer are pending.
    void GainGems(int gemCount);
    static bool IsShowRateUs();
    /// From above -180 up to 180 for an angle that is not negative.
    static float WrapAngle(float angle);

    void Goto(std::string_view scene);
    /// Loads the scene at the end of the frame, or after a wait, and clears nothing.
    static Routine SequenceGoto(std::string scene);
    static Routine SequenceGoto(std::string scene, float seconds);
    /// Leaves a level for the menu and keeps its board for later.
    void OnYesToMain();
    void OnYesToMainDuel();
    void OnYesToMainLevelEnd();

    /// The gift box that the full star meter opens.
    Handle<GiftPanel> giftPanel;

    /// For trying things out: shows the skip button and fills the wallet.
    bool isTest = false;
    Handle<Object> skipButton;
    /// Empty in a scene without boosters.
    Handle<Button> hintButton;
    /// The first level at which the hint booster can be used.
    int hintStartLevel = 1;
    /// One gem on its way to the gem counter.
    Template<Zelmor_Star> gem;
    Handle<Object> gemIconTransform;

private:
    void OnCreate() override;
    void OnStart() override { Init(); }
    void OnUpdate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    void Init();
    static void ReportLevelStart();
    static Routine ShowRateUs();
    void HandleBackKey();

    void MainController();
    float ComboTimer();
    float Timer();
    void CheckMidLevelInterstitial();
    void ShowTime() const;
    Routine StayStill();
    void BounceHintButton();

    void InitGem();
    void OnGemsLanded(int gemCount);
    void LeaveForMenu();

    bool startGame = false;
    bool m_isOver = false;
    Hold m_pause;
    float m_currentTime = 0;
    float m_totalTime = 0;
    bool interstitialShown = false;
    float m_ComboTimer = 0;

    RoutineHandle m_idleTimer;
    bool stayStillTimedOut = false;
    Tween hintTween;
    Vec2 hintLocalScale{1, 1};
    Tween m_gemBounce;
};
} // namespace Zelmor::Glinterra
