/*
 * Drives the Facebook start-up through a scripted SDK that answers only when a test calls the
 * callbacks it stored. Each test runs a frame so that start-up reaches Init, then sets
 * isInitialized and fires onComplete to play a failed or successful attempt. The calls list
 * records activation and events in one sequence, so their order can be checked.
 */
#include "services/startup/facebook_controller.h"

#include "engine/time/time.h"
#include "platform/services.h"
#include "services/analytics/facebook_analytics_controller.h"
#include "services/startup/facebook_manager.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

namespace
{
using namespace Zelmor::Glinterra;
using testing::ElementsAre;
using testing::IsEmpty;

struct ScriptedFacebook final : platform::FacebookSdk
{
    void InitializeAudienceNetwork() override { throw std::runtime_error("no module"); }
    void Init(std::function<void()> complete, HideHandler hide) override { onComplete = complete, onHide = hide; }
    bool IsInitialized() const override { return isInitialized; }
    bool IsLoggedIn() const override { return false; }
    void ActivateApp() override { calls.emplace_back("activate"); }
    void LogAppEvent(const std::string& name) override { calls.push_back(name); }
    void CallApi(const std::string&, platform::GraphMethod, std::function<void(platform::GraphResult)>) override {}
    void LogInWithReadPermissions(const std::vector<std::string>&, std::function<void(platform::LoginResult)>) override
    {
    }

    // Kept apart from onComplete, so a completion can arrive while the SDK still reports itself as
    // not up.
    bool isInitialized = false;
    std::function<void()> onComplete;
    HideHandler onHide;
    std::vector<std::string> calls;
};

class FacebookStartUp : public EngineTest
{
protected:
    ScriptedFacebook& sdk = platform::Install<platform::FacebookSdk, ScriptedFacebook>();
};

TEST_F(FacebookStartUp, EventsAreHeldBackInOrderUntilTheSdkIsUp)
{
    auto& first = Make<FacebookController>();
    // Held by handle, since the duplicate's owner is expected to be gone after the frame.
    const Handle<Object> second = Make<FacebookController>().Owner();
    auto& analytics = Make<FacebookAnalyticsController>();
    RunFrames(1);
    EXPECT_TRUE(log.Has("FB Audience Network Error! (no module)"));
    EXPECT_EQ(FacebookController::Instance(), &first);
    EXPECT_FALSE(second);

    analytics.LogEvent("one");
    analytics.LogEvent("two");
    // Completion with isInitialized still false counts as a failure: nothing is sent and both
    // events stay queued.
    sdk.onComplete();
    EXPECT_THAT(sdk.calls, IsEmpty());

    sdk.isInitialized = true;
    sdk.onComplete();
    analytics.LogEvent("three");
    EXPECT_THAT(sdk.calls, ElementsAre("activate", "one", "two", "three"));

    sdk.onHide(false);
    EXPECT_EQ(Time::Scale(), 0);
    sdk.onHide(true);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(FacebookStartUp, TheManagerTriesAgainWhenTheAppIsResumed)
{
    std::vector<bool> attempts;
    FacebookManager::FacebookInitAttempted.Subscribe(Root(), [&](bool succeeded) { attempts.push_back(succeeded); });
    Make<FacebookManager>();
    RunFrames(1);
    // Emptying the slot first proves the retry: unless resuming calls Init again, the later
    // onComplete() throws std::bad_function_call.
    std::exchange(sdk.onComplete, nullptr)();

    playtest::Pause();
    playtest::Resume();
    sdk.isInitialized = true;
    sdk.onComplete();
    EXPECT_THAT(attempts, ElementsAre(false, true));

    EXPECT_TRUE(FacebookManager::InitAsync().IsReady());
    // Two attempts, one activation: the failed one must not activate the app.
    EXPECT_THAT(sdk.calls, ElementsAre("activate"));
}
} // namespace
