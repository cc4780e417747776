// The Facebook SDK's start-up, login and graph calls as results that a routine can await.
#pragma once

#include "engine/graphics/picture.h"
#include "engine/scene/component.h"
#include "engine/time/async.h"
#include "platform/analytics/facebook_sdk.h"

namespace Zelmor::Glinterra
{
/// Not for use beside FacebookController: if this one gets to the SDK first, the events held back for it stay held.
class FacebookManager final : public Component
{
public:
    /// Each tells whether the SDK is initialised.
    static Async<bool> InitAsync();
    static Async<bool> FBInitAsync();
    static void FBInit(std::optional<Promise<bool>> waiting = std::nullopt);

    static Async<platform::GraphResult> CallApiAsync(const std::string& query, platform::GraphMethod method);
    static Async<platform::LoginResult> LogInWithReadPermissionsAsync(const std::vector<std::string>& permissions);
    /// No picture when the reply has none.
    static Picture CreateFacebookProfilePicture(const platform::GraphResult& result);

    /// Raised after each attempt, with whether the SDK is initialised.
    static inline Event<bool> FacebookInitAttempted;

    /// Forgets that the app was activated or paused, as a new run starts without it.
    static void ForgetThisRun();

private:
    void OnStart() override;
    void OnApplicationPause(bool paused) override;
    static void ActivateApp();

    static inline bool isAppActivatedOnce = false;
    static inline bool isFirstRun = true;
};
} // namespace Zelmor::Glinterra
