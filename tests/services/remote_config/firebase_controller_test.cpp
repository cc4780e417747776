/*
 * Runs the remote config controller against a loopback server and checks which fetched values
 * reach the preferences. Launch acts as a new run of the app: it replaces the controller, gives it
 * an address and alternates frames with background work until nothing is left to do. The
 * preferences live on between launches of a test, so a later launch sees what an earlier one
 * stored.
 */
#include "services/remote_config/firebase_controller.h"

#include "platform/http/poco_http.h"
#include "platform/remote_config/http_remote_config.h"
#include "platform/services.h"
#include "support/engine_test.h"
#include "support/loopback_listener.h"

using namespace Zelmor::Glinterra;

namespace
{
class RemoteConfigThreads : public EngineTest
{
protected:
    RemoteConfigThreads() { platform::Install<platform::Http, platform::PocoHttp>(); }

    /// A new run of the app, up to the moment at which the controller has nothing left to do.
    FirebaseController& Launch(const std::string& url)
    {
        if (FirebaseController::Instance())
            FirebaseController::Instance()->Owner().Destroy();
        // The frame lets the old controller go before the new one is made.
        RunFrames(1);

        platform::Install<platform::RemoteConfig, platform::HttpRemoteConfig>(url);
        auto& controller = Make<FirebaseController>(SocialLinks{.instagramId = "packaged"});
        events.clear();
        // The two handlers write into one string, so comparing it checks both the order and the
        // number of the signals. They subscribe before the first frame, so nothing the controller
        // raises in its frames is missed.
        FirebaseController::OnInitialized.Subscribe(controller, [this] { events += "initialized"; });
        FirebaseController::OnRemoteConfigValuesUpdated.Subscribe(controller, [this] { events += ", updated"; });
        // A reply arrives on a background thread, is taken up in a frame and may start another
        // fetch, so frames and waiting have to take turns.
        for (int frame = 0; frame < 10; ++frame)
        {
            RunFrames(1);
            EXPECT_TRUE(WaitForBackgroundThreads(20));
        }
        return controller;
    }

    std::string events;
};
} // namespace

TEST_F(RemoteConfigThreads, WithoutAnAddressTheStoredValuesAndTheDefaultsStand)
{
    preferences.SetInt("odeeo_freq_android", 5);
    FirebaseController& controller = Launch("");
    // The controller has to live through a change of scene.
    LoadScene("Next");

    ASSERT_TRUE(FirebaseController::Instance());
    EXPECT_TRUE(controller.Initialized());
    EXPECT_EQ(events, "initialized");
    EXPECT_EQ(controller.OdeeoFrequency(), 5);
    EXPECT_EQ(controller.c_duel_start_level(), 15);
    EXPECT_EQ(controller.instagram_id(), "packaged");
    // Just the value set above is there, so defaults are used without being stored.
    EXPECT_EQ(preferences.All().size(), 1u);
}

TEST_F(RemoteConfigThreads, AFetchStoresTheValuesThatFitAndLeavesTheRest)
{
    preferences.SetInt("rate_us_show_2", 99);
    preferences.SetInt("rate_us_show_3", 98);
    // Text, a fraction or null where a whole number belongs stores nothing, and neither does a
    // name the controller doesn't read, such as CollectedGem. True is stored as 1, and 4294967299,
    // which is 2^32 + 3, as 3. A c_duel_start_level of 15 equals the default and isn't stored.
    const LoopbackListener server(200, R"({
        "c_interstitial_start_level": "seven", "rate_us_show_1": 2.5, "rate_us_show_2": null,
        "rc_show_resume_interstitial": 1, "instagram_id": 5, "rc_interstitial_cap_ios": 1, "CollectedGem": 1000,
        "rc_interstitial_cap": 30, "c_use_level_group": "f", "rc_force_duel": true,
        "rc_duel_ext_time": 4294967299, "c_duel_start_level": 15})");
    EXPECT_EQ(Launch(server.Url()).InterstitialCap(), 30);
    EXPECT_EQ(events, "initialized, updated");
    // The fetch, and the service's fetch-and-activate that its success brings.
    EXPECT_EQ(server.Requests().size(), 2u);

    const platform::MemoryPreferences::Entries expected{{"rate_us_show_2", 99},      {"rate_us_show_3", 98},
                                                        {"rc_interstitial_cap", 30}, {"c_use_level_group", "f"},
                                                        {"rc_force_duel", 1},        {"rc_duel_ext_time", 3}};
    EXPECT_EQ(preferences.All(), expected);
    // Without an address this run can have the value from the preferences alone.
    EXPECT_TRUE(Launch("").rc_force_duel());
}

TEST_F(RemoteConfigThreads, AFailedFetchChangesNothing)
{
    const std::string sound = R"({"rc_interstitial_cap": 1})";
    // The first two bodies would set the cap to 1 if their status were ignored. The others are
    // empty, an array, cut off before the closing brace, nested 100,000 deep, and sound but
    // followed by a million spaces.
    const std::pair<int, std::string> replies[] = {{500, sound},
                                                   {429, sound},
                                                   {200, ""},
                                                   {200, "[1]"},
                                                   {200, sound.substr(0, 25)},
                                                   {200, std::string(100'000, '[') + std::string(100'000, ']')},
                                                   {200, sound + std::string(1'000'000, ' ')}};
    preferences.SetInt("rc_interstitial_cap", 30);
    for (const auto& [status, body] : replies)
    {
        const LoopbackListener server(status, body);
        EXPECT_EQ(Launch(server.Url()).InterstitialCap(), 30) << status << " " << body.substr(0, 30);
        // The update is signalled after a failed fetch as well, so it doesn't mean that values
        // have changed.
        EXPECT_EQ(events, "initialized, updated");
        // The second request follows a success, so a failure stops at one.
        EXPECT_EQ(server.Requests().size(), 1u);
    }
    // One of the seven replies brings a throttle, and it ends with its launch, as the later ones
    // still send their request.
    EXPECT_EQ(log.Count("Fetch throttled until "), 1);
}
