/*
 * Exercises rewarded, interstitial and audio ads through a running app, with time driven by the
 * test. A test starts the app, presses buttons or calls the ad managers, waits, and then reads
 * what reached the services from the platform journal. Taking calls from the journal removes them,
 * so each check sees what happened since the last take, and the helpers discard the calls of the
 * start. One fixture works in an empty scene and the others in a real level or on a small board,
 * because rewards and interstitials behave differently there.
 */
#include "services/ads/my_ad_manager.h"

#include "engine/time/time.h"
#include "game/controller/game_manager.h"
#include "game/state/data.h"
#include "services/ads/odeeo_controller.h"
#include "support/level_test.h"

#include <gmock/gmock.h>

namespace
{
using namespace Zelmor::Glinterra;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using Result = AdManager::RewardedAdResult;

/// On the desktop's networks, in a scene that asks for no ads itself.
class TestAdsThreads : public AppTest
{
protected:
    void StartWithAds(const Launch& launch = {})
    {
        Start(launch);
        LoadBareScene();
        playtest::Wait(1);
        platform::Journal::Take();
    }

    static void LoadBareScene()
    {
        // The builder adds nothing, so an ad seen later was asked for by the test and not by the
        // scene.
        Scenes::Register("Bare", {[](Object&) {}});
        Scenes::Load("Bare");
        RunFrames(1);
    }

    // The outcome is reported on behalf of the owner, which is why one test below passes a child
    // of the scene's root instead of this default.
    void ShowRewarded(Tracked& owner = Scenes::KeptRoot())
    {
        MyAdManager::Instance()->ShowRewardedAd(owner, [this](Result result) { results.push_back(result); });
    }

    std::vector<Result> results;
};

TEST_F(TestAdsThreads, ARewardedAdStopsTheGameAndPaysOnlyWhenWatchedToTheEnd)
{
    // When MAX cannot load or cannot show its ad, the same request must be filled by AdMob, and
    // the player sees one ad either way.
    const std::pair<const char*, const char*> networks[] = {{"{}", "AppLovin MAX"},
                                                            {R"({"ads":{"max":{"fail_to_load":true}}})", "AdMob"},
                                                            {R"({"ads":{"max":{"fail_to_show":true}}})", "AdMob"}};
    for (const auto& [settings, network] : networks)
    {
        SCOPED_TRACE(settings);
        StartWithAds({.settings = settings});
        const double gameTime = Time::Now();
        ShowRewarded();
        // The pause must not count as watching. The ad pays after 3.1 s further down, so if the 5
        // s were added to these 2.8 s, the back button would yield Rewarded instead of Cancelled.
        playtest::Wait(2.8f);
        playtest::Pause();
        playtest::Wait(5);
        playtest::Resume();
        EXPECT_TRUE(Shows("Test ad") && Shows(network));
        EXPECT_EQ(Time::Now(), gameTime);
        playtest::PressBack();
        playtest::Wait(2);
        EXPECT_GT(Time::Now(), gameTime);

        ShowRewarded();
        playtest::Wait(3.1f);
        Press("adCloseButton");
        playtest::Wait(2);
        // The exchange empties the list, which outlives the loop's turn; otherwise the next
        // network would start with two old results.
        EXPECT_THAT(std::exchange(results, {}), ElementsAre(Result::Cancelled, Result::Rewarded));
        EXPECT_THAT(TakeCalls("ads"), ElementsAre(network, network));
    }
}

TEST_F(TestAdsThreads, AnOutcomeThatOutlivesItsSceneCallsNothing)
{
    StartWithAds({.settings = R"({"ads":{"max":{"enabled":false}}})"});
    // This owner goes away with its scene while the ad is still up. The ad is then watched for 3.1
    // s, long enough for a reward, yet the callback must stay silent.
    ShowRewarded(Scenes::Root().AddChild());
    LoadBareScene();
    playtest::Wait(3.1f);
    Press("adCloseButton");
    playtest::Wait(2);
    EXPECT_THAT(results, IsEmpty());
    // Dropping the callback must not leave the manager stuck with the finished ad.
    EXPECT_TRUE(AdManager::Instance().IsRewardedAdReady());
}

TEST_F(TestAdsThreads, InterstitialsFollowTheRemoteStartLevelAndInterval)
{
    // The level must be above the start level: with 5 set, level 5 gets nothing and level 6 is the
    // first with an interstitial.
    StartWithAds({.preferences = {{"c_interstitial_start_level", 5}, {"rc_interstitial_cap", 10}}});
    Data::SetCurrentLevel(5);
    EXPECT_FALSE(AdManager::Instance().IsInterstitialAdReady());

    Data::SetCurrentLevel(6);
    AdManager::Instance().ShowInterstitial();
    // The second request comes while the first ad is up and must be ignored, so the journal holds
    // a single show.
    AdManager::Instance().ShowInterstitial();
    Press("adCloseButton", 0);
    EXPECT_THAT(TakeCalls("ads"), ElementsAre("AppLovin MAX"));
    // The interval is in seconds: 9.8 is still short of the 10 set above, and 9.8 + 0.3 = 10.1 is
    // past it.
    playtest::Wait(9.8f);
    EXPECT_FALSE(AdManager::Instance().IsInterstitialAdReady());
    playtest::Wait(0.3f);
    EXPECT_TRUE(AdManager::Instance().IsInterstitialAdReady());
}

TEST_F(TestAdsThreads, RewardsOutsideALevel)
{
    StartWithAds({.preferences = {{"RemainingDuelCount", 0}, {"CoolDownStart", "1770119000"}}});
    const int pendingGems = Data::CurrentCollectedGem();
    MyAdManager::RewardUser(RewardType::GEMS);
    // Outside a level the three gems join the pending count. In a level they end up in the wallet,
    // as the test further down checks.
    EXPECT_EQ(Data::CurrentCollectedGem(), pendingGems + 3);
    EXPECT_THAT(TakeCalls("firebase"), ElementsAre("c_max_rewarded", "c_rewarded_gem_main"));

    MyAdManager::RewardUser(RewardType::EXTRA_DUEL);
    EXPECT_EQ(Stored().GetInt("RemainingDuelCount"), 5);
    // The default makes a missing key fail the check, so the reward has to write the value and not
    // delete it.
    EXPECT_EQ(Stored().GetString("CoolDownStart", "absent"), "");
    EXPECT_THAT(TakeCalls("firebase"), ElementsAre("c_max_rewarded"));

    // These three rewards act on a running level; without one each logs a message instead of
    // failing.
    for (const RewardType type : {RewardType::DOUBLESTAR, RewardType::TIME, RewardType::EXTRA_GIFT})
        MyAdManager::RewardUser(type);
    EXPECT_EQ(log.Count("needs a level"), 3);
}

using AdsInALevel = AppTest;

TEST_F(AdsInALevel, GemsFlyIntoTheWalletAndExtraTimeSetsTheTimer)
{
    Start({.scene = "Game", .preferences = {{"CurrentLevel;", 4}}});
    playtest::Wait(3);
    platform::Journal::Take();
    const int wallet = Data::CollectedGem();

    MyAdManager::RewardUser(RewardType::GEMS);
    // Starting from 12 shows that the reward sets the timer to 60 and doesn't add to it, which
    // would give 72.
    Data::GameManager->SetCurrentTime(12);
    MyAdManager::RewardUser(RewardType::TIME);
    EXPECT_EQ(Data::GameManager->CurrentTime(), 60);
    EXPECT_THAT(TakeCalls("firebase"),
                ElementsAre("c_max_rewarded", "c_rewarded_gem", "c_max_rewarded", "c_rewarded_time"));
    // The gems need time to fly, so the wallet is compared after a wait with the value read before
    // the reward.
    playtest::Wait(5);
    EXPECT_EQ(Data::CollectedGem(), wallet + 3);
}

TEST_F(AdsInALevel, ComingBackToALevelBringsAnInterstitialOnlyWhenTheRemoteSwitchSaysSo)
{
    for (const bool isSwitchedOn : {false, true})
    {
        SCOPED_TRACE(isSwitchedOn);
        Start({.scene = "Game",
               .preferences = {{"CurrentLevel;", 4}, {"rc_show_resume_interstitial", isSwitchedOn ? 1 : 0}}});
        playtest::Wait(3);
        platform::Journal::Take();
        playtest::Pause();
        playtest::Wait(1);
        // Leaving the app must not show the ad by itself; it belongs to the return.
        EXPECT_THAT(TakeCalls("ads"), IsEmpty());

        playtest::Resume();
        playtest::Wait(0.5f);
        EXPECT_EQ(Shows("Test ad"), isSwitchedOn);
        EXPECT_EQ(std::ranges::count(TakeCalls("firebase"), "c_interstitial_onresume_show"), isSwitchedOn ? 1 : 0);
    }
}

TEST_F(AdsInALevel, AnAudioAdTakesTheCaptionsPlaceWhileItPlays)
{
    Start({.scene = "Game", .preferences = {{"CurrentLevel;", 4}}});
    playtest::Wait(4);
    OdeeoController::Instance()->ShowAudioAd();
    EXPECT_FALSE(Shows("Level"));
    // The caption disappears as soon as the ad is asked for and must be back once its 15 s are
    // over.
    playtest::Wait(15.1f);
    EXPECT_TRUE(Shows("Level"));
}

using InterstitialsAtTheLevelEnd = LevelTest;

TEST_F(InterstitialsAtTheLevelEnd, AClearedBoardBringsOneAndTheWayHomeWaitsForTheInterval)
{
    StartBoard({"AABB"}, {.preferences = {{"CurrentLevel;", 7}}});
    playtest::Wait(1);
    platform::Journal::Take();
    // The board is one row of two pairs, so these two taps clear it and end the level.
    TapPair({1, 1}, {2, 1});
    TapPair({3, 1}, {4, 1});
    playtest::Wait(1.5f);
    EXPECT_THAT(TakeCalls("ads"), ElementsAre("AppLovin MAX"));

    Press("adCloseButton");
    Press("homeButton");
    playtest::Wait(1);
    EXPECT_EQ(Scenes::ActiveName(), "Main");
    // Both checks need the same calls, so the journal is taken once. The way home still logs its
    // event, but the interstitial just shown keeps a second one back.
    const auto calls = platform::Journal::Take();
    EXPECT_THAT(calls, Contains(platform::Journal::Call{"firebase", "event", "c_interstitial_backbutton"}));
    EXPECT_THAT(calls, Not(Contains(testing::Field(&platform::Journal::Call::call, "interstitial"))));
}

using AudioAd = TestAdsThreads;

TEST_F(AudioAd, TheFirstRequestOnlyLoadsAndTheNextPlaysToItsEnd)
{
    StartWithAds();
    OdeeoController& controller = *OdeeoController::Instance();
    controller.ShowAudioAd();
    EXPECT_FALSE(controller.IsShowing());

    // Gives the load started by the first request time to finish, so that the second one can play.
    playtest::Wait(1);
    controller.ShowAudioAd();
    playtest::Wait(9.8f);
    EXPECT_THAT(TakeCalls("sound"), Contains("audio_ad_jingle"));
    EXPECT_TRUE(controller.IsShowing() && Shows("Test ad"));
    EXPECT_FALSE(CanPress("muteButton"));
    Press("muteButton", 0.5f);

    // The unit has been replaced meanwhile, and the end of its ad must still be heard.
    EXPECT_TRUE(WaitUntil([&] { return !controller.IsShowing(); }, 6));
    EXPECT_FALSE(Shows("Test ad"));
}

TEST_F(AudioAd, TheJingleObeysTheSoundSwitch)
{
    StartWithAds({.preferences = {{"SOUND", 0}}});
    // With the second spent in the start, four seconds have passed, and a single request plays. In
    // the test above it comes after one second and merely loads.
    playtest::Wait(3);
    OdeeoController::Instance()->ShowAudioAd();
    playtest::Wait(1);
    EXPECT_TRUE(OdeeoController::Instance()->IsShowing());
    EXPECT_THAT(TakeCalls("sound"), Not(Contains("audio_ad_jingle")));

    OdeeoController::Instance()->StopAudioAd();
    EXPECT_FALSE(OdeeoController::Instance()->IsShowing());
}
} // namespace
