/*
 * Turns the Facebook SDK's callbacks into results that can be awaited. Start-up runs from
 * InitAsync through FBInitAsync to FBInit, whose callback activates the app if the SDK is
 * initialised. A return from a pause activates the app or tries the initialisation again, with no
 * one waiting for the result. Two static flags, shared by all instances, remember the activation
 * and the first pause call.
 */
#include "services/startup/facebook_manager.h"

#include "engine/base/log.h"
#include "platform/services.h"

namespace Zelmor::Glinterra
{
namespace
{
platform::FacebookSdk& Sdk()
{
    return platform::Use<platform::FacebookSdk>();
}
} // namespace

void FacebookManager::ForgetThisRun()
{
    isAppActivatedOnce = false;
    isFirstRun = true;
}

void FacebookManager::OnStart()
{
    InitAsync();
}

void FacebookManager::OnApplicationPause(bool paused)
{
    // The exchange comes first, so the very first call is used up whether it pauses or resumes. Of
    // the calls false, true, false, only the third gets past this line.
    if (std::exchange(isFirstRun, false) || paused)
        return;

    if (Sdk().IsInitialized())
        ActivateApp();
    else
        FBInit();
}

Async<bool> FacebookManager::InitAsync()
{
    // Once the app has been activated, the answer is true without asking the SDK again.
    if (!isAppActivatedOnce)
    {
        if (!Sdk().IsInitialized())
            return FBInitAsync();
        ActivateApp();
    }
    return Resolved(true);
}

Async<bool> FacebookManager::FBInitAsync()
{
    // The callback holds a copy of this promise, and resolving the copy completes the result
    // returned here.
    const Promise<bool> initialized;
    FBInit(initialized);
    return initialized.Result();
}

void FacebookManager::FBInit(std::optional<Promise<bool>> waiting)
{
    const auto onComplete = [waiting] {
        const bool initialized = Sdk().IsInitialized();
        if (initialized)
            ActivateApp();
        else
            Log::Warning("Failed to Initialize the Facebook SDK");

        // Empty when the call came from a pause. A waiting caller's promise is resolved before the
        // event is raised, and both get the same answer.
        if (waiting)
            waiting->Resolve(initialized);
        FacebookInitAttempted.Raise(initialized);
    };
    Sdk().Init(onComplete, {});
}

void FacebookManager::ActivateApp()
{
    Sdk().ActivateApp();
    isAppActivatedOnce = true;
}

Async<platform::GraphResult> FacebookManager::CallApiAsync(const std::string& query, platform::GraphMethod method)
{
    const Promise<platform::GraphResult> reply;
    Sdk().CallApi(query, method, [reply](platform::GraphResult result) { reply.Resolve(std::move(result)); });
    return reply.Result();
}

Async<platform::LoginResult> FacebookManager::LogInWithReadPermissionsAsync(const std::vector<std::string>& permissions)
{
    const Promise<platform::LoginResult> reply;
    Sdk().LogInWithReadPermissions(permissions,
                                   [reply](platform::LoginResult result) { reply.Resolve(std::move(result)); });
    return reply.Result();
}

Picture FacebookManager::CreateFacebookProfilePicture(const platform::GraphResult& result)
{
    return result.picture.empty() ? Picture() : Picture(result.picture);
}
} // namespace Zelmor::Glinterra
