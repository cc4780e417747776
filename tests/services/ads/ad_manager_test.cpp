/*
 * Runs the ad manager against two scripted networks and checks which one shows an ad, what the
 * caller is told and when loads are tried again. A network does nothing by itself: a test grants
 * or fails a load with Answer and plays out a shown ad with Report. Settings and policy are
 * changed before Start, which hands them to Init and then finishes the networks' start. Answers to
 * show requests gather in `shown` and `results` in the order they arrive, so a check covers their
 * number and order too.
 */
#include "services/ads/ad_manager.h"

#include "core/thread_dispatcher.h"
#include "engine/time/time.h"
#include "platform/analytics/desktop_analytics.h"
#include "platform/services.h"
#include "services/ads/scripted_networks.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

#include <fstream>

namespace
{
using namespace Zelmorworks::ZelmorLibs::AdsManager::Core;
using enum AdFormat;
using testing::ElementsAre;
using Result = AdManager::RewardedAdResult;
using Step = ScriptedNetwork::Step;

class AdsThreads : public EngineTest
{
protected:
    AdsThreads() { Zelmorworks::Utilities::ThreadDispatcher::Init(); }

    static AdManager& Ads() { return AdManager::Instance(); }

    void Start()
    {
        // Init comes first, since it is what asks the networks to start. A network that is
        // switched off is not asked, so there is no start to finish.
        Ads().Init(settings, policy, {});
        if (settings.IsUseMax())
            max.FinishStart();
        if (settings.IsUseAdMob())
            adMob.FinishStart();
    }

    void ShowInterstitial()
    {
        Ads().ShowInterstitial([this](bool wasShown) { shown.push_back(wasShown); });
    }

    void ShowRewarded()
    {
        Ads().ShowRewardedAd([this](Result result) { results.push_back(result); });
    }

    /// Fails the load that is under way that many times, and gives the whole seconds until each retry.
    static std::vector<int> RetryDelays(ScriptedNetwork& network, AdFormat format, int failures)
    {
        std::vector<int> delays;
        for (int failure = 0; failure < failures; ++failure)
        {
            // Taken before the failure, so that any load beyond this number is the retry.
            const int loads = network.loads[format];
            const double failedAt = Time::UnscaledNow();
            network.Answer(format, false);
            // The limit lies above the longest delay expected here, 64 seconds. If no retry comes,
            // about 100 goes into the list and the comparison fails.
            WaitUntil([&] { return network.loads[format] > loads; }, 100);
            // Rounding drops the part of a frame by which the wait runs over: 2.02 seconds count
            // as 2.
            delays.push_back(static_cast<int>(std::lround(Time::UnscaledNow() - failedAt)));
        }
        return delays;
    }

    // Both networks are installed while the fixture's members are set up, so before a test body
    // can reach the ad manager.
    ScriptedMax& max = platform::Install<platform::MaxSdk, ScriptedMax>();
    ScriptedAdMob& adMob = platform::Install<platform::AdMobSdk, ScriptedAdMob>();
    // Small letters are the units of MAX and capitals those of AdMob.
    AdManagerSettings settings{._maxAndroidBannerAdUnitId = "b",
                               ._maxAndroidInterstitialAdUnitId = "i",
                               ._maxAndroidRewardedAdUnitId = "r",
                               ._adMobAndroidBannerAdUnitId = "B",
                               ._adMobAndroidInterstitialAdUnitId = "I",
                               ._adMobAndroidRewardedAdUnitIds = {"R"}};
    AdManager::Policy policy;
    std::vector<bool> shown;
    std::vector<Result> results;
};

TEST_F(AdsThreads, RequestsAreRefusedUntilTheNetworksHaveStarted)
{
    ShowInterstitial();
    ShowRewarded();
    EXPECT_FALSE(Ads().HasInit());

    Ads().Init(settings, policy, {});
    ShowInterstitial();
    ShowRewarded();
    EXPECT_THAT(shown, ElementsAre(false, false));
    // The reason tells the two refusals apart: before Init the ad cannot be displayed, and after
    // it none is loaded.
    EXPECT_THAT(results, ElementsAre(Result::FailedToDisplay, Result::NotLoaded));
    EXPECT_TRUE(max.loads.empty() && adMob.loads.empty());

    max.FinishStart();
    // One network out of two is not enough.
    EXPECT_FALSE(Ads().HasInit());
    adMob.FinishStart();
    EXPECT_TRUE(Ads().HasInit());
}

TEST_F(AdsThreads, ASwitchedOffNetworkCountsAsReadyAndAnEmptyUnitLoadsNothing)
{
    // Has to come before Start, which reads the settings both for Init and to decide which
    // networks to finish.
    settings._isUseAdMobAndroid = false;
    settings._maxAndroidInterstitialAdUnitId = "";
    Start();
    ShowInterstitial();
    ShowRewarded();

    EXPECT_TRUE(Ads().HasInit());
    EXPECT_FALSE(adMob.onStarted);
    EXPECT_EQ(max.loads[Interstitial], 0);
    EXPECT_THAT(shown, ElementsAre(false));
    EXPECT_THAT(results, ElementsAre(Result::NotLoaded));
}

TEST_F(AdsThreads, AnInterstitialFallsBackWhenMaxHasNoneOrFailsToShowIt)
{
    Start();
    // MAX has been given no ad, so the request goes to AdMob.
    adMob.Answer(Interstitial, true);
    ShowInterstitial();
    EXPECT_EQ(adMob.shows[Interstitial], 1);
    adMob.Report(Interstitial, Step::Close);

    max.Answer(Interstitial, true);
    adMob.Answer(Interstitial, true);
    ShowInterstitial();
    EXPECT_EQ(max.shows[Interstitial], 1);
    EXPECT_EQ(adMob.shows[Interstitial], 1);
    // MAX was preferred while both had an ad. Its failure passes the same request on to AdMob at
    // once, which raises AdMob's count to 2.
    max.Report(Interstitial, Step::Fail);
    EXPECT_EQ(adMob.shows[Interstitial], 2);
    adMob.Report(Interstitial, Step::Fail);

    // Three ads were tried for two requests, and each request got one answer. The second is told
    // false just after both networks have failed.
    EXPECT_THAT(shown, ElementsAre(true, false));
}

TEST_F(AdsThreads, ARewardedAdFallsBackUnlessThePlayerCancelledIt)
{
    Start();
    max.Answer(Rewarded, true);
    adMob.Answer(Rewarded, true);
    ShowRewarded();
    // Closing without a reward counts as the player's choice, so AdMob's loaded ad stays unused.
    max.Report(Rewarded, Step::Close);
    EXPECT_EQ(adMob.shows[Rewarded], 0);

    // The ad of MAX is used up, so AdMob serves this one.
    ShowRewarded();
    adMob.Report(Rewarded, Step::Reward);
    EXPECT_THAT(results, ElementsAre(Result::Cancelled, Result::Rewarded));
}

TEST_F(AdsThreads, TheIntervalRunsInRealTimeFromTheCloseOnEitherNetwork)
{
    bool isAllowed = false;
    policy.shouldShowInterstitialGetter = [&] { return isAllowed; };
    policy.interstitialShowIntervalGetter = [] { return 45; };
    Start();
    // With scaled time stopped, the 45 seconds can pass in real time alone.
    Time::SetScale(0);
    max.Answer(Interstitial, true);
    // An ad is loaded, but the policy says no, and the caller is told false.
    ShowInterstitial();
    EXPECT_EQ(max.shows[Interstitial], 0);

    isAllowed = true;
    for (ScriptedNetwork* network : std::initializer_list<ScriptedNetwork*>{&max, &adMob})
    {
        network->Answer(Interstitial, true);
        ShowInterstitial();
        // The ad stays open for ten seconds that must not count. Measured from the show, the next
        // request would come after 54.9 seconds and be let through; measured from the close it is
        // 44.9 and refused.
        playtest::Wait(10);
        network->Report(Interstitial, Step::Close);
        playtest::Wait(44.9f);
        ShowInterstitial();
        EXPECT_FALSE(Ads().ShouldShowInterstitial());
        playtest::Wait(0.2f);
        EXPECT_TRUE(Ads().ShouldShowInterstitial());
    }
    // The first false is the policy's. After it each network adds true at its close and false for
    // the request that came too early.
    EXPECT_THAT(shown, ElementsAre(false, true, false, true, false));
}

TEST_F(AdsThreads, RetriesBackOffInRealTimeAndStartOverAfterASuccess)
{
    Start();
    Time::SetScale(0);
    // The wait doubles with each failure in a row, from 2 up to 32 seconds, and then stays there:
    // the sixth failure waits 32 again.
    for (const AdFormat format : {Banner, Interstitial, Rewarded})
        EXPECT_THAT(RetryDelays(max, format, 6), ElementsAre(2, 4, 8, 16, 32, 32));
    // AdMob's banner does not back off but retries every 2 seconds.
    EXPECT_THAT(RetryDelays(adMob, Banner, 3), ElementsAre(2, 2, 2));
    EXPECT_THAT(RetryDelays(adMob, Interstitial, 6), ElementsAre(2, 4, 8, 16, 32, 32));
    // The limit is higher here: the sixth failure waits 64 seconds, and so does the seventh.
    EXPECT_THAT(RetryDelays(adMob, Rewarded, 7), ElementsAre(2, 4, 8, 16, 32, 64, 64));

    for (ScriptedNetwork* network : std::initializer_list<ScriptedNetwork*>{&max, &adMob})
    {
        // The loaded ad is shown and closed to use it up, so that there is a new load to fail. The
        // delay is 2 again and not 32, which shows that the success ended the row of failures.
        network->Answer(Interstitial, true);
        ShowInterstitial();
        network->Report(Interstitial, Step::Close);
        EXPECT_THAT(RetryDelays(*network, Interstitial, 1), ElementsAre(2));
    }
}

TEST_F(AdsThreads, ALoadRequestThatThrowsIsRetried)
{
    // Just the loads made during Start throw. The retry, due after 2 seconds, finds the network
    // working again.
    adMob.loadsThrow = true;
    Start();
    adMob.loadsThrow = false;
    playtest::Wait(2.1f);

    for (const AdFormat format : {Banner, Interstitial, Rewarded})
    {
        // The load that threw counts as well, so 2 means one retry and no more.
        EXPECT_EQ(adMob.loads[format], 2);
        adMob.Answer(format, true);
    }
    EXPECT_TRUE(Ads().IsInterstitialAdReady() && Ads().IsRewardedAdReady());
}

TEST_F(AdsThreads, OneBannerAtATimeAndMaxIsPreferred)
{
    const auto visible = [this] { return std::pair(max.isBannerVisible, adMob.isBannerVisible); };
    Start();
    adMob.Answer(Banner, true);
    // A loaded banner stays hidden until it is asked for.
    EXPECT_EQ(visible(), std::pair(false, false));
    Ads().ShowBanner();
    EXPECT_EQ(visible(), std::pair(false, true));
    // MAX's banner arrives later and takes the place of AdMob's without a new request.
    max.Answer(Banner, true);
    EXPECT_EQ(visible(), std::pair(true, false));
    // It does not work the other way round: neither a new load on AdMob nor another request moves
    // MAX's banner or shows it a second time.
    adMob.Answer(Banner, true);
    Ads().ShowBanner();
    EXPECT_EQ(visible(), std::pair(true, false));
    EXPECT_EQ(max.shows[Banner], 1);

    Ads().HideBanner();
    // Hiding withdraws the wish, so a banner that loads afterwards stays hidden.
    max.Answer(Banner, true);
    EXPECT_EQ(visible(), std::pair(false, false));
}

TEST_F(AdsThreads, ABannerThatIsWantedEarlyShowsWhenItsRetryLoads)
{
    Start();
    Ads().ShowBanner();
    // Called for its effect, not its list: it fails the first load and waits until the retry is
    // under way.
    RetryDelays(adMob, Banner, 1);
    EXPECT_FALSE(adMob.isBannerVisible);
    adMob.Answer(Banner, true);
    EXPECT_TRUE(adMob.isBannerVisible);
}

TEST_F(AdsThreads, EachDistinctRewardedUnitIsLoadedAndTheOneThatIsReadyShows)
{
    // The log counts positions from 0: the empty entry is number 1 and the repeated one number 2.
    // Both are skipped, which leaves two units to load.
    settings._adMobAndroidRewardedAdUnitIds = {"first", "", "first", "second"};
    Start();
    EXPECT_THAT(adMob.rewardedUnits, ElementsAre("first", "second"));
    EXPECT_TRUE(log.Has("1. Element is EMPTY") && log.Has("2. Element is used BEFORE"));

    adMob.Answer(Rewarded, true);
    ShowRewarded();
    adMob.Report(Rewarded, Step::Reward);
    EXPECT_THAT(results, ElementsAre(Result::Rewarded));
}

TEST_F(AdsThreads, ASecondRequestDoesNotTakeTheAnswerOfTheFirst)
{
    Start();
    max.Answer(Rewarded, true);
    ShowRewarded();
    // A second ad is ready while the first is still on show, so the refusal below does not come
    // from a lack of ads.
    max.Answer(Rewarded, true);
    ShowRewarded();
    max.Report(Rewarded, Step::Reward);
    // The second request is answered at once, ahead of the first, whose reward comes later and
    // still reaches its own caller.
    EXPECT_THAT(results, ElementsAre(Result::NotLoaded, Result::Rewarded));
}

TEST_F(AdsThreads, APaidImpressionOfMaxIsReportedWithItsRevenue)
{
    // Comes before Start, so that the events of this test land in its own data folder.
    platform::InstallDesktopAnalytics(dataFolder.Path());
    Start();
    max.CallbacksOf(Rewarded).revenuePaid.Raise("r", {"Bidder", "r", "REWARDED", 0.25});

    std::string line;
    std::getline(std::ifstream(dataFolder / "analytics/firebase.jsonl"), line);
    // Matches the end of the line, which leaves open what is written ahead of the event's name.
    EXPECT_THAT(line, testing::EndsWith(R"("name":"ad_impression","parameters":{"ad_platform":"AppLovin",)"
                                        R"("ad_source":"Bidder","ad_unit_name":"r","ad_format":"REWARDED",)"
                                        R"("value":0.25,"currency":"USD"}})"));
}

/// With MAX alone, or AdMob alone.
class AdOutcomesThreads : public AdsThreads, public testing::WithParamInterface<bool>
{
};

TEST_P(AdOutcomesThreads, EveryShowIsAnsweredOnceInAnyOrderOfRewardCloseAndFailure)
{
    // Switches on one network and switches off the other, so that no fallback can answer in its
    // place.
    const bool isMax = settings._isUseMaxAndroid = GetParam();
    settings._isUseAdMobAndroid = !isMax;
    // The cast gives both branches a common type; the two classes have none that the conditional
    // could pick by itself.
    ScriptedNetwork& network = isMax ? static_cast<ScriptedNetwork&>(max) : adMob;
    Start();

    using enum ScriptedNetwork::Step;
    // An interstitial's answer is the same on both networks, decided by whichever of Close and
    // Fail comes first. Rewarded ads need two columns, since the networks differ once a close
    // comes before the reward.
    struct Case
    {
        std::vector<Step> steps;
        bool interstitialShown;
        Result onMax;
        /// It waits a second after the close, for a reward that comes late.
        Result onAdMob;
    };
    // Take Close, Reward, Fail: MAX answers Cancelled at the close, while AdMob is still waiting
    // and takes the reward. With Close, Fail, Reward the failure ends AdMob's wait, so the reward
    // comes too late and the answer is FailedToDisplay.
    const Case cases[] = {
        {{Close}, true, Result::Cancelled, Result::Cancelled},
        {{Close, Close}, true, Result::Cancelled, Result::Cancelled},
        {{Reward, Reward, Close}, true, Result::Rewarded, Result::Rewarded},
        {{Reward, Close, Fail}, true, Result::Rewarded, Result::Rewarded},
        {{Reward, Fail, Close}, false, Result::Rewarded, Result::Rewarded},
        {{Close, Reward, Fail}, true, Result::Cancelled, Result::Rewarded},
        {{Close, Fail, Reward}, true, Result::Cancelled, Result::FailedToDisplay},
        {{Fail, Reward, Close}, false, Result::FailedToDisplay, Result::FailedToDisplay},
        {{Fail, Close, Reward}, false, Result::FailedToDisplay, Result::FailedToDisplay},
    };
    for (const Case& expected : cases)
    {
        // The distance from the start of the array is the row's index, which names the failing
        // case.
        SCOPED_TRACE(&expected - cases);
        for (const AdFormat format : {Interstitial, Rewarded})
        {
            network.Answer(format, true);
            format == Rewarded ? ShowRewarded() : ShowInterstitial();
            for (const Step step : expected.steps)
                network.Report(format, step);
            // Outlasts AdMob's wait of a second, so that a late answer arrives in its own case and
            // not in the next.
            playtest::Wait(1.1f);
        }
        // Empties the list for the next case. Expecting a single element also proves that repeated
        // or late steps brought no second answer.
        EXPECT_THAT(std::exchange(shown, {}), ElementsAre(expected.interstitialShown));
        EXPECT_THAT(std::exchange(results, {}), ElementsAre(isMax ? expected.onMax : expected.onAdMob));
    }
}

INSTANTIATE_TEST_SUITE_P(Network, AdOutcomesThreads, testing::Bool(),
                         [](const auto& info) { return info.param ? "Max" : "AdMob"; });
} // namespace
