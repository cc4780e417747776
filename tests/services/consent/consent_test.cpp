/*
 * Follows the player's privacy choice from the question to the ad networks, across several starts
 * of the app. The first fixture runs the whole app with a privacy button and lets a local server
 * answer the region check; starting again within a test keeps the stored preferences, which is how
 * remembered answers are checked. The second fixture replaces the consent service with a scripted
 * one whose replies arrive on another thread. It counts how often control is handed over to the
 * ads and on which thread listeners hear of it.
 */
#include "services/consent/gdpr_manager.h"

#include "core/thread_dispatcher.h"
#include "engine/ui/label.h"
#include "localisation/localization_manager.h"
#include "platform/consent/consent_service.h"
#include "platform/services.h"
#include "scenes/system/privacy_button.h"
#include "services/ads/my_ad_manager.h"
#include "services/consent/custom_gdpr.h"
#include "services/consent/gdpr_utilities.h"
#include "support/app_test.h"
#include "support/engine_test.h"
#include "support/loopback_listener.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <thread>

namespace
{
using namespace Zelmor::Glinterra;
using namespace Zelmorworks::ZelmorLibs::GDPR;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

constexpr auto IN_EEA = R"({"consent":{"geography":"eea"}})";
// Holds 1 where the custom panel applies and 0 where it doesn't. The tests read it with -1 as the
// default to recognise that nothing was stored.
constexpr auto REGION_KEY = ZelmorGdprUtilities::IsCustomGdprRegionKey;

/// The whole app, in a scene that has only the privacy button.
class Consent : public AppTest
{
protected:
    void StartWithButton(const Launch& launch)
    {
        Start(launch);
        Scenes::Register("Settings", {[](Object& root) { BuildPrivacyButton(root); }});
        Scenes::Load("Settings");
        playtest::Wait(1);
    }

    static std::string Asking(const LoopbackListener& server)
    {
        return R"({"consent":{"region_check_url":")" + server.Url() + R"("}})";
    }

    // The reply is fetched in the background, so its threads have to end first; the frames then
    // let the app act on the result.
    static void AwaitRegionCheck()
    {
        ASSERT_TRUE(WaitForBackgroundThreads(10));
        RunFrames(2);
    }
};

TEST_F(Consent, NoNetworkStartsBeforeThePlayerAgreesAndTheAnswerIsRemembered)
{
    StartWithButton({.settings = IN_EEA});
    // A long wait without an answer must count neither as consent nor as a refusal.
    playtest::Wait(10);
    EXPECT_THAT(TakeCalls("ad_network"), IsEmpty());
    Press("consentAcceptButton");
    // The start of the networks brings other calls too, so just these are required.
    EXPECT_THAT(TakeCalls("ad_network"),
                IsSupersetOf({"AdMob", "AppLovin MAX", "AdMob consent=true do_not_sell=false"}));

    StartWithButton({.settings = IN_EEA});
    EXPECT_FALSE(CanPress("consentAcceptButton"));
    EXPECT_TRUE(AdManager::Instance().HasInit());

    // Drops the calls of the start, because the next check wants exactly the two updates that
    // saving causes.
    platform::Journal::Take();
    Press("privacyButton");
    Press("consentToggle");
    Press("consentSaveButton");
    EXPECT_THAT(TakeCalls("ad_network"),
                ElementsAre("AdMob consent=false do_not_sell=false", "AppLovin MAX consent=false do_not_sell=false"));
}

TEST_F(Consent, APlayerWhoRefusesGetsNoAdsUntilTheStartAfterTheyChangeTheirMind)
{
    StartWithButton({.settings = IN_EEA});
    // Going back is not an answer: the form has to return at the next start, where it is refused
    // for real.
    playtest::PressBack();
    playtest::Wait(1);
    StartWithButton({.settings = IN_EEA});
    Press("consentRefuseButton");
    playtest::Wait(1);

    StartWithButton({.settings = IN_EEA});
    std::optional<AdManager::RewardedAdResult> result;
    MyAdManager::Instance()->ShowRewardedAd(Scenes::Root(), [&](auto outcome) { result = outcome; });
    // The result is read without running a frame, so the refusal has to be reported before
    // ShowRewardedAd returns.
    EXPECT_EQ(result, AdManager::RewardedAdResult::NotInitialized);
    Press("privacyButton");
    Press("consentToggle");
    Press("consentSaveButton");
    playtest::Wait(1);
    // A changed mind is stored but starts no network in the running app; the next start does that.
    EXPECT_THAT(TakeCalls("ad_network"), IsEmpty());

    StartWithButton({.settings = IN_EEA});
    EXPECT_TRUE(AdManager::Instance().HasInit());
}

TEST_F(Consent, InCaliforniaTheDoNotSellChoiceReachesTheNetworksNowAndAtTheNextStart)
{
    // Atomic because the server reads it while the test sets it. It is declared before the server
    // so that it is still alive when the server is destroyed.
    std::atomic<bool> mayAnswer = false;
    LoopbackListener server([&](auto& exchange) {
        while (!mayAnswer && exchange.Stall(0.01f))
            continue;
        exchange.Answer(200, R"({"country":"US","region":"California"})");
    });
    StartWithButton({.settings = Asking(server)});
    // The server is still holding its reply, and while the region is unknown there must be no
    // button.
    EXPECT_FALSE(CanPress("privacyButton"));
    mayAnswer = true;
    AwaitRegionCheck();

    Press("privacyButton");
    Press("doNotSellToggle");
    // The toggle takes effect at once, before the panel is accepted.
    EXPECT_THAT(TakeCalls("ad_network"), Contains("AppLovin MAX consent=true do_not_sell=true"));
    Press("acceptButton");
    EXPECT_FALSE(CanPress("acceptButton"));

    StartWithButton({.settings = Asking(server)});
    EXPECT_THAT(TakeCalls("ad_network"), Contains("AdMob consent=true do_not_sell=true"));
    Press("privacyButton");
    Press("doNotSellToggle");
    // The second press switches the choice back. The default of -1 tells a stored 0 from a missing
    // key.
    EXPECT_EQ(Stored().GetInt(ZelmorGdprManager::DoNotSellKey, -1), 0);
    // The second start must use the stored region and not ask again.
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(Consent, OnlyAReadableRegionIsStored)
{
    // The last number is the value expected in the preferences. The region has to match as a
    // whole, so West Virginia isn't taken for Virginia, and the country counts too. A country
    // without a region is still a readable answer and stores 0. An error status, broken JSON or a
    // reply without a country stores nothing, so the check can be repeated later.
    const std::tuple<int, const char*, int> replies[] = {
        {200, R"({"country":"US","region":"Virginia"})", 1},
        {200, R"({"country":"US","region":"West Virginia"})", 0},
        {200, R"({"country":"MX","region":"California"})", 0},
        {200, R"({"country":"SG"})", 0},
        {200, R"({"error":"rate limit"})", -1},
        {200, "[1", -1},
        {200, "[]", -1},
        {500, R"({"country":"US","region":"Virginia"})", -1},
    };
    for (const auto& [status, body, stored] : replies)
    {
        SCOPED_TRACE(body);
        const LoopbackListener server(status, body);
        StartWithButton({.settings = Asking(server)});
        AwaitRegionCheck();
        EXPECT_EQ(Stored().GetInt(REGION_KEY, -1), stored);
        EXPECT_EQ(CanPress("privacyButton"), stored == 1);
        EXPECT_EQ(server.Requests().size(), 1u);
        // Preferences survive the next start, and with a region already stored the app wouldn't
        // ask the next server.
        Stored().DeleteKey(REGION_KEY);
    }
}

TEST_F(Consent, TheButtonSpeaksTheGamesLanguageAndThePanelTheDevices)
{
    // The device is German and the game is set to Polish, so the two texts show which setting each
    // part follows.
    StartWithButton({.preferences = {{REGION_KEY, 1}}, .locale = "de_DE"});
    LocalizationManager::GetLocalizationInfoAsset().SetMenuLanguage(CustomSystemLanguage::Polish);
    Press("Ustawienia prywatności");
    playtest::Wait(1);
    EXPECT_TRUE(Shows("Herzlich willkommen!"));
    EXPECT_THAT(Overflows(), IsEmpty());

    auto& text = *ZelmorGdprManager::Instance().customGdpr->descriptionText;
    const Vec2 link = text.Layout().links.back().area.Centre();
    // Puts a child on the centre of the link, measured from the label's bottom left corner, and
    // taps that, since a link is no object of its own.
    Tap(text.Owner().AddChild().Pin(Anchor::BOTTOM_LEFT, link));
    EXPECT_THAT(TakeCalls("link"), ElementsAre("https://www.example.com/glinterra/privacy"));
}

TEST_F(Consent, ALinkOpensItsAddressAsWrittenWhateverMarkupItHolds)
{
    // Quotes, angle brackets and ready-made entities would be changed if the address were escaped
    // or decoded once too often on its way through the markup.
    constexpr auto TERMS = R"(https://example.com/t?a=1&b='2'&c="3"<4>)";
    constexpr auto PRIVACY = "https://example.com/p?x=&amp;&#38;";
    // Building the settings as JSON leaves the escaping of the quotes to the library.
    const nlohmann::json settings{{"terms_of_use_url", TERMS}, {"privacy_policy_url", PRIVACY}};
    StartWithButton({.preferences = {{REGION_KEY, 1}}, .settings = settings.dump()});
    Press("privacyButton");
    playtest::Wait(1);

    auto& text = *ZelmorGdprManager::Instance().customGdpr->descriptionText;
    // Taking the front or back of an empty list is undefined, so the test has to stop here if
    // there are no links.
    ASSERT_FALSE(text.Layout().links.empty());
    const Vec2 terms = text.Layout().links.front().area.Centre();
    const Vec2 privacy = text.Layout().links.back().area.Centre();
    Tap(text.Owner().AddChild().Pin(Anchor::BOTTOM_LEFT, terms));
    Tap(text.Owner().AddChild().Pin(Anchor::BOTTOM_LEFT, privacy));
    EXPECT_THAT(TakeCalls("link"), ElementsAre(TERMS, PRIVACY));
}

TEST_F(Consent, TheWelcomeScreenReportsToFirebaseAloneAndIsAcceptedOnce)
{
    const Launch launch{.settings = R"({"consent":{"welcome_screen":true}})"};
    StartWithButton(launch);
    Press("acceptButton");
    std::vector<std::string> events;
    // Keeps the service in each entry, so an event that also went to another service would break
    // the comparison.
    for (const auto& call : platform::Journal::Take())
        if (call.call == "event")
            events.push_back(call.service + " " + call.name);
    EXPECT_THAT(events, ElementsAre("firebase c_open_game", "firebase c_allow_consent"));

    StartWithButton(launch);
    EXPECT_FALSE(CanPress("acceptButton"));
}

// Stores the handlers it is given, and the test calls them when it wants the service to answer.
// Loading a form is the exception and fails on the spot. Whether ads may be requested is set apart
// from the status, which stays Required.
struct ScriptedConsent final : platform::ConsentService
{
    void Update(const platform::ConsentRequest&, Handler handler) override { onUpdated = handler; }
    void LoadAndShowFormIfRequired(Handler handler) override { onDismissed = handler; }
    void LoadForm(Handler handler) override { handler("no form"); }
    void ShowPrivacyOptionsForm(Handler) override {}
    void Reset() override {}
    platform::ConsentStatus Status() const override { return platform::ConsentStatus::Required; }
    bool IsFormAvailable() const override { return false; }
    bool CanRequestAds() const override { return canRequestAds; }

    Handler onUpdated;
    Handler onDismissed;
    bool canRequestAds = false;
};

class ConsentFlowThreads : public EngineTest
{
protected:
    // The scripted service is a member and is installed before this body runs, so Init already
    // talks to it and leaves its handler in onUpdated.
    ConsentFlowThreads()
    {
        Zelmorworks::Utilities::ThreadDispatcher::Init();
        ZelmorGdprManager::Instance().Init([this] { ++handOvers; });
        ZelmorGdprManager::Instance().SubscribeOnInitialize(Root(), [this] { heardOn = std::this_thread::get_id(); });
    }

    // No error means success. The thread works on its own copy of the handler. One frame runs
    // beside it, and one after the join handles what the reply passed to the main thread.
    static void Answer(const platform::ConsentService::Handler& handler, std::optional<std::string> error = {})
    {
        std::thread service(handler, error);
        RunFrames(1);
        service.join();
        RunFrames(1);
    }

    ScriptedConsent& service = platform::Install<platform::ConsentService, ScriptedConsent>();
    int handOvers = 0;
    std::thread::id heardOn;
};

TEST_F(ConsentFlowThreads, AdsThatAreAllowedStartOnceWhileTheFormStillShows)
{
    service.canRequestAds = true;
    Answer(service.onUpdated);
    // Permission to request ads is enough for the handover; closing the form afterwards must not
    // cause a second one.
    EXPECT_EQ(handOvers, 1);
    // The reply came on the service's thread, but listeners must be called on the main one.
    EXPECT_EQ(heardOn, std::this_thread::get_id());
    Answer(service.onDismissed);
    EXPECT_EQ(handOvers, 1);

    bool heardLate = false;
    // Whoever subscribes after the initialisation is called during the subscription itself, with
    // no frame in between.
    ZelmorGdprManager::Instance().SubscribeOnInitialize(Root(), [&] { heardLate = true; });
    EXPECT_TRUE(heardLate);
}

TEST_F(ConsentFlowThreads, AFailedUpdateHandsOverWithoutConsent)
{
    Answer(service.onUpdated, "offline");
    EXPECT_EQ(handOvers, 1);
    // After a failed update no form is asked for, so this handler was never set. The app still
    // goes on, but without consent.
    EXPECT_FALSE(service.onDismissed);
    EXPECT_FALSE(ZelmorGdprManager::Privacy().hasUserConsent);

    ZelmorGdprManager::ShowPrivacyOptionsForm();
    RunFrames(1);
    EXPECT_TRUE(log.Has("Loading consent form with error: no form"));
}

TEST_F(ConsentFlowThreads, AFailedFormHandsOver)
{
    Answer(service.onUpdated);
    // Ads aren't allowed yet and the form is open, so nothing is handed over. Its failure must
    // still do so, or the app would wait for ever.
    EXPECT_EQ(handOvers, 0);
    Answer(service.onDismissed, "broken");
    EXPECT_EQ(handOvers, 1);
}
} // namespace
