// The roads out of a level.
#include "game/controller/game_manager.h"

#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "game/hud/ui_manager.h"
#include "game/sound/sound_manager.h"
#include "game/state/data.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/analytics_manager.h"

namespace Zelmor::Glinterra
{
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

Routine Zelmor_GameManager::SequenceGoto(std::string scene, float seconds)
{
    co_await Seconds(seconds);
    Scenes::Load(scene);
}

void Zelmor_GameManager::OnYesToMain()
{
    Data::SaveLevel();
    StopSounds();
    LeaveForMenu();
}

void Zelmor_GameManager::OnYesToMainDuel()
{
    LeaveForMenu();
}

void Zelmor_GameManager::OnYesToMainLevelEnd()
{
    AnalyticsManager::LogEvent(AnalyticsEvent::c_interstitial_backbutton);
    StopSounds();
    AdManager::Instance().ShowInterstitial();
    LeaveForMenu();
}

void Zelmor_GameManager::LeaveForMenu()
{
    Tweens::KillAll();
    Data::Reset();
    StartRoutine(SequenceGoto(Data::ConstStrings::MAIN_SCENE));
}

// Every road ends here, so nothing of this level reaches the next scene.
void Zelmor_GameManager::OnDestroy()
{
    if (Data::GameManager != this)
        return;

    Time::SetScale(1);
    Data::Reset();
    if (const auto sounds = Zelmor_SoundManager::Instance())
        sounds->StopLoopingSounds();
}
} // namespace Zelmor::Glinterra
