/*
 * Starts the audio ad SDK, creates an ad unit after a short delay, and shows or closes it on
 * request. The unit's events come back to OnAdShown and OnAdClosed, which keep isShowing and hide
 * or restore the interface around the logo.
 */
#include "services/ads/odeeo_controller.h"

#include "engine/base/log.h"
#include "game/hud/ui_manager.h"
#include "game/state/data.h"
#include "meta/menu/main.h"
#include "platform/ads/audio_ad_sdk.h"
#include "platform/services.h"

namespace Zelmor::Glinterra
{
namespace
{
constexpr float FIRST_LOAD_DELAY = 3;
constexpr float MUTE_BUTTON_DELAY = 10;
// Names saved data, so another spelling would leave the stored value behind.
constexpr auto AGE_COUNTER_KEY = "Odeeoo_Age_Counter";
} // namespace

void OdeeoController::OnCreate()
{
    SingletonBehaviour::OnCreate();
    if (!IsDoomed())
        Owner().KeepAcrossScenes();
}

void OdeeoController::OnStart()
{
    if (!IsDoomed())
        StartRoutine(OdeeoStart());
}

void OdeeoController::OnApplicationPause(bool paused)
{
    platform::Use<platform::AudioAdSdk>().OnApplicationPause(paused);
}

Routine OdeeoController::OdeeoStart()
{
    Log::Info("OdeeoStart() CALLED...");
    auto& sdk = platform::Use<platform::AudioAdSdk>();
    sdk.SetLogLevel(platform::AudioAdSdk::LogLevel::Info);
    sdk.Initialize(ApiKey, storeID);

    // The routine gives up control here, so the game runs on for three seconds before the first
    // unit is created.
    co_await Seconds(FIRST_LOAD_DELAY);
    CreateAudioAd();
}

// Replaces the unit held so far and subscribes to the new one. adUnitAnchor is dereferenced
// unchecked, so it must be set by then.
void OdeeoController::CreateAudioAd()
{
    audioAdUnit = platform::Use<platform::AudioAdSdk>().CreateAudioLogoAd();
    audioAdUnit->LinkLogoTo(*adUnitAnchor);
    audioAdUnit->SetMuteButton(MUTE_BUTTON_DELAY);
    audioAdUnit->shown.Subscribe(*this, &OdeeoController::OnAdShown);
    audioAdUnit->closed.Subscribe(*this, &OdeeoController::OnAdClosed);
}

void OdeeoController::ShowAudioAd()
{
    if (audioAdUnit && audioAdUnit->IsAdAvailable())
        audioAdUnit->ShowAd();
    else
        CreateAudioAd();
}

void OdeeoController::StopAudioAd()
{
    if (audioAdUnit)
        audioAdUnit->CloseAd();
}

// The level text makes room for the logo if there is an interface, and the saved counter restarts
// from 0 with each ad shown.
void OdeeoController::OnAdShown()
{
    if (Data::UiManager)
        Data::UiManager->levelPanel.ShowLevelText(false);
    isShowing = true;
    Data::Save(AGE_COUNTER_KEY, 0);
}

void OdeeoController::OnAdClosed()
{
    if (Data::UiManager)
        Data::UiManager->levelPanel.ShowLevelText(true);
    // The menu exists only in some scenes, so its parts are restored only when it is found.
    if (const auto menu = Zelmor_Main::Instance())
    {
        menu->SetHowToButtonVisible(true);
        menu->SetLeaderboardTitleVisible(true);
    }
    isShowing = false;
}
} // namespace Zelmor::Glinterra
