// The level controller: it starts the level, runs its timer and combo, pays out gems, and leaves the scene.
#pragma once

#include "core/singleton_behaviour.h"
#include "engine/motion/tween.h"
#include "game/state/latch.h"

#include <string>

class Animator;
class Button;

namespace Zelmor::Glinterra
{
class GiftPanel;
class UnlockItemWindow;
class DuelLevelEndWindow;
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
    /// From above -180 up to 180.
    static float WrapAngle(float angle);

    /// Ends the level when the board holds no tile, or at once with force. A board is won once.
    void CheckIfLevelCleared(bool force);
    /// Starts the level-won sequence, once. In a duel the duel manager calls it.
    void LevelCleared();
    /// Starts the star meter, the gift it may open, and the buttons that lead on, once.
    void LevelEndTasks();
    /// Runs after the unlock-item window, which calls it when the item was taken or skipped.
    void OnUnlockItemDone();
    void CollectStar(int stars) const;
    /// The doubled-gem reward: the pending gems become the level's multiplied gems.
    void GetMoreGem();
    /// Stops the gem multiplier's needle and multiplies the level's gems by where it points.
    void OnGetGemMultiplier();
    static int GemMultiplier(float angle);
    int CurrentGem() const { return m_currentGem; }
    bool IsLevelCleared() const { return m_levelCleared; }
    /// Stops play and clears the board away. Nothing starts it.
    Routine GameOver();

    /// The level end's continue button.
    void NextLevel(std::string scene);
    void AnimateAndNext(Animator& animator, std::string_view scene);
    /// The test set-up's skip button: on to the next level without playing this one.
    void OnSkip(std::string_view scene);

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

    // The level end.
    /// Shown when the level is won.
    Handle<Object> confetti;
    /// Shows a rewarded ad for the multiplied gems.
    Handle<Button> moreGemsBtn;
    /// Each of these animators has the trigger "Next", which brings its button in.
    Handle<Animator> nextBtnAnim;
    Handle<Button> nextButton;
    Handle<Animator> homeBtnAnim;
    Handle<Button> homeButton;
    Handle<Animator> duelNextBtnAnim;
    Handle<Button> duelNextButton;
    Handle<Animator> duelHomeBtnAnim;
    Handle<Button> duelHomeButton;
    /// Runs while the star meter counts.
    Handle<Animator> starAnim;
    /// Swings the multiplier's needle, whose rotation picks the multiplier.
    Handle<Animator> gemMeterCursorAnim;
    /// Stops the needle.
    Handle<Button> cursorCicleBtn;
    Handle<Object> tapToStopObj;
    /// The star meters, which bounce when they fill.
    Handle<Object> starProgressBar;
    Handle<Object> duelProgressBar;
    Handle<DuelLevelEndWindow> duelEndWindow;
    /// Runs OnUnlockItemDone when the player has taken or skipped the item.
    Handle<UnlockItemWindow> unlockItemWindow;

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
    /// "mm:ss", with none below zero.
    std::string TimeText() const;
    void ShowTime() const;
    Routine StayStill();
    void BounceHintButton();

    void InitGem();
    void OnGemsLanded(int gemCount);
    void LeaveForMenu();

    Routine LevelClearedSequence();
    Routine WaitForFlyingStars();
    static int StarsOnTheirWay();
    void CommitLevelStars();
    Routine OpenWindowAfterLevel(int level);
    void ShowWinPanel();
    Routine LevelEndSequence();
    Routine FillStarMeter(int meter, int stars);
    Routine SpendFullMeterOnGift();
    void StartGemMultiplier();
    void ShowNextButtons();
    void OnMoreGems();

    bool startGame = false;
    bool m_isOver = false;
    Hold m_pause;
    float m_currentTime = 0;
    float m_totalTime = 0;
    bool interstitialShown = false;
    float m_ComboTimer = 0;

    int m_currentGem = 0;
    bool m_levelCleared = false;
    /// The meter's fill before this level's stars, and the stars that the level brought to it.
    int m_meterStart = 0;
    int m_levelStars = 0;
    Hold m_selectionBlock;
    bool m_starsCommitted = false;
    bool m_unlockItemDone = false;
    bool m_levelEndStarted = false;
    bool m_moreGemsPaid = false;

    RoutineHandle m_idleTimer;
    bool stayStillTimedOut = false;
    Tween hintTween;
    Vec2 hintLocalScale{1, 1};
    Tween m_gemBounce;
};
} // namespace Zelmor::Glinterra
