/*
 * Starts the audience network and then the Facebook SDK from the first controller created, which
 * lives on across scenes while later ones destroy themselves. The SDK answers through a static
 * callback, which activates the app if it can and then raises ActionOnFacebookInitialized.
 */
#include "services/startup/facebook_controller.h"

#include "engine/base/log.h"
#include "engine/time/time.h"
#include "platform/analytics/facebook_sdk.h"
#include "platform/services.h"

namespace Zelmor::Glinterra
{
void FacebookController::OnCreate()
{
    if (_instance)
    {
        Owner().Destroy();
        return;
    }
    _instance = *this;
    Owner().KeepAcrossScenes();
}

void FacebookController::OnStart()
{
    // Keeps a duplicate from starting the SDK a second time.
    if (_instance != this)
        return;

    // A failure here is only logged, so that the SDK itself still starts.
    try
    {
        platform::Use<platform::FacebookSdk>().InitializeAudienceNetwork();
    }
    catch (const std::exception& failure)
    {
        Log::Warning("FB Audience Network Error! ({})", failure.what());
    }
    InitializeFacebookSdk();
}

void FacebookController::InitializeFacebookSdk()
{
    auto& sdk = platform::Use<platform::FacebookSdk>();
    // An SDK that is already running is only activated. Otherwise Init gets two callbacks: one for
    // its end, and one that stops game time while the game is hidden and sets it back to 1 after.
    if (sdk.IsInitialized())
        sdk.ActivateApp();
    else
        sdk.Init(InitCallback, [](bool isGameShown) { Time::SetScale(isGameShown ? 1 : 0); });
}

void FacebookController::InitCallback()
{
    auto& sdk = platform::Use<platform::FacebookSdk>();
    if (sdk.IsInitialized())
        sdk.ActivateApp();
    else
        Log::Warning("Failed to Initialize the Facebook SDK");
    ActionOnFacebookInitialized.Raise();
}
} // namespace Zelmor::Glinterra
