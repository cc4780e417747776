// The roads out of a level.
#include "game/controller/game_manager.h"

#include "engine/motion/animator.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "game/hud/ui_manager.h"
#include "game/level/level_catalog.h"
#include "game/sound/sound_manager.h"
#include "game/state/data.h"
#include "meta/menu/game_state_controller.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/remote_config/firebase_controller.h"

namespace Zelmor::Glinterra
{
using namespace Data::ConstStrings;

namespace
{
void StopSounds()
{
    Zelmor_SoundManager::Instance()->StopUISound();
    Zelmor_SoundManager::Instance()->StopTileSound();
}
} // namespace

void Zelmor_GameManager::Goto(std::string_view scene)
{
    // Runs here and again in OnDestroy, so CommitLevelStars has to bear being called twice.
    CommitLevelStars();
    Tweens::KillAll();
    if (Data::UiManager)
        Data::UiManager->SetActivePopupWindow(PopupWindowType::None);
    // The rest of this frame is not to open the time-up popup again.
    EndPlay();
    Scenes::Load(scene);
    Data::Reset();
}

Routine Zelmor_GameManager::SequenceGoto(std::string scene)
{
    co_await EndOfFrame();
    Scenes::Load(scene);
}

// Unlike Goto, neither form commits stars, stops tweens or ends play; a caller that needs this
// does it first.
Routine Zelmor_GameManager::SequenceGoto(std::string scene, float seconds)
{
    co_await Seconds(seconds);
    Scenes::Load(scene);
}

void Zelmor_GameManager::NextLevel(std::string scene)
{
    AnimateAndNext(Data::IsDuel() ? *duelNextBtnAnim : *nextBtnAnim, scene);
    Zelmor_SoundManager::Instance()->StopUISound();
}

// Picks the next scene by the first condition that holds. The end of the catalogue is checked
// before the duel, so it sends a duel back to level 1 and the menu as well.
void Zelmor_GameManager::AnimateAndNext(Animator& animator, std::string_view scene)
{
    animator.SetTrigger("Next");
    AnalyticsManager::LogEvent(AnalyticsEvent::c_interstitial_continuebutton);

    const int level = Data::CurrentLevel();
    FirebaseController& config = *FirebaseController::Instance();
    // The last file is where the path turns back to the start.
    if (level >= LevelCatalog::MainCount())
    {
        Data::SetCurrentLevel(1);
        Goto(MAIN_SCENE);
    }
    // The menu starts the duel's own tutorial.
    else if (level == config.c_duel_start_level() && Data::IsDuelFirstTime() && config.rc_force_duel())
    {
        Data::Reset();
        StartRoutine(SequenceGoto(MAIN_SCENE));
    }
    else if (!Data::IsDuel() || Data::LoadInt(REMAINING_DUEL_COUNT) != 0)
    {
        // Reached by an ordinary level, or by a duel whose REMAINING_DUEL_COUNT is not 0.
        Data::Reset();
        Goto(scene);
    }
    else
    {
        Data::Reset();
        // Set before the menu loads, which happens at the end of the frame.
        GameStateController::Instance()->SetShowDuelAtStart(true);
        StartRoutine(SequenceGoto(MAIN_SCENE));
    }
}

void Zelmor_GameManager::OnSkip(std::string_view scene)
{
    // The number moves on before the check, hence the strict comparison: with 100 levels, skipping
    // 99 plays 100, and skipping 100 starts over at 1 from the menu.
    Data::SetCurrentLevel(Data::CurrentLevel() + 1);
    if (Data::CurrentLevel() > LevelCatalog::MainCount())
    {
        Data::SetCurrentLevel(1);
        scene = MAIN_SCENE;
    }
    else
    {
        Data::Reset();
    }
    Goto(scene);
}

void Zelmor_GameManager::OnYesToMain()
{
    // Has to come before LeaveForMenu, which resets the level's data.
    Data::SaveLevel();
    StopSounds();
    LeaveForMenu();
}

void Zelmor_GameManager::OnYesToMainDuel()
{
    // No board is saved on this way out, unlike in OnYesToMain.
    LeaveForMenu();
}

void Zelmor_GameManager::OnYesToMainLevelEnd()
{
    AnalyticsManager::LogEvent(AnalyticsEvent::c_interstitial_backbutton);
    StopSounds();
    AdManager::Instance().ShowInterstitial();
    LeaveForMenu();
}

// The shared end of the three menu exits. The load waits for the end of the frame, so the caller's
// code still finishes in this scene.
void Zelmor_GameManager::LeaveForMenu()
{
    CommitLevelStars();
    Tweens::KillAll();
    Data::Reset();
    StartRoutine(SequenceGoto(MAIN_SCENE));
}

// Every road ends here, so nothing of this level reaches the next scene.
void Zelmor_GameManager::OnDestroy()
{
    // OnCreate registers only the first manager. A duplicate going away must not reset the data of
    // the level that is still running.
    if (Data::GameManager != this)
        return;

    CommitLevelStars();
    // The time scale is global and outlives the scene, so a slowed or stopped clock would carry
    // over.
    Time::SetScale(1);
    Data::Reset();
    // The sound manager may already be gone when the scene is torn down.
    if (const auto sounds = Zelmor_SoundManager::Instance())
        sounds->StopLoopingSounds();
}
} // namespace Zelmor::Glinterra
