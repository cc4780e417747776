/*
 * Reads the ad, consent and analytics settings and hands them to platform services and to
 * components on children of a root object. InstallAdServices chooses the desktop implementations,
 * which can be told to fail for testing. CreateAnalytics and CreateConsentAndAds then build the
 * objects that hold the managers. Within the latter the consent panels come before the ad
 * managers, because creating the ad policy sets the consent flow going.
 */
#include "app/ad_setup.h"

#include "app/settings.h"
#include "game/state/data.h"
#include "platform/ads/desktop_admob_sdk.h"
#include "platform/ads/desktop_audio_ad_sdk.h"
#include "platform/ads/desktop_max_sdk.h"
#include "platform/consent/desktop_consent_service.h"
#include "platform/services.h"
#include "scenes/system/audio_ad_logo.h"
#include "scenes/system/consent_forms.h"
#include "scenes/system/privacy_panels.h"
#include "scenes/system/test_ad_screens.h"
#include "services/ads/my_ad_manager.h"
#include "services/ads/odeeo_controller.h"
#include "services/analytics/adjust_controller.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/facebook_analytics_controller.h"
#include "services/analytics/firebase_analytics_controller.h"
#include "services/consent/gdpr_manager.h"
#include "services/consent/gdpr_script.h"
#include "services/startup/facebook_controller.h"
#include "services/startup/firebase_manager.h"
#include "services/startup/ios14_support.h"

#include <fmt/format.h>

namespace Zelmor::Glinterra
{
using namespace platform;
using namespace Zelmorworks::ZelmorLibs::GDPR;
using Zelmorworks::ZelmorLibs::AdsManager::Core::AdManagerSettings;

namespace
{
// The network is a settings path: "ads.max" reads "ads.max.fail_to_load" and
// "ads.max.fail_to_show".
TestAdFaults ReadFaults(const Settings& settings, const std::string& network)
{
    return {.failToLoad = settings.Flag(network + ".fail_to_load"),
            .failToShow = settings.Flag(network + ".fail_to_show")};
}

// A network is used only if both "ads.enabled" and its own flag are set. The keys and unit ids are
// filled in regardless, so the two flags alone switch a network off.
AdManagerSettings ReadNetworks(const Settings& settings)
{
    const bool enabled = settings.Flag("ads.enabled");
    return {._isUseMaxAndroid = enabled && settings.Flag("ads.max.enabled"),
            ._isUseAdMobAndroid = enabled && settings.Flag("ads.admob.enabled"),
            ._maxSDKKey = settings.Text("ads.max.sdk_key"),
            ._maxAndroidBannerAdUnitId = settings.Text("ads.max.banner_unit"),
            ._maxAndroidInterstitialAdUnitId = settings.Text("ads.max.interstitial_unit"),
            ._maxAndroidRewardedAdUnitId = settings.Text("ads.max.rewarded_unit"),
            ._isAdMobTestModeActive = settings.Flag("ads.admob.test_mode"),
            ._adMobAndroidBannerAdUnitId = settings.Text("ads.admob.banner_unit"),
            ._adMobAndroidInterstitialAdUnitId = settings.Text("ads.admob.interstitial_unit"),
            ._adMobAndroidRewardedAdUnitIds = settings.Texts("ads.admob.rewarded_units")};
}

// Reads a settings group whose names are numbers, into a map from number to token. Under
// "adjust.level_tokens", an entry named 10 with the text "abc" becomes tokens[10] = "abc". An
// entry with an empty text is left out, so a count without a token has no key in the map. A name
// that doesn't begin with a number makes std::stoi throw.
std::map<int, std::string> ReadTokens(const Settings& settings, const std::string& path)
{
    std::map<int, std::string> tokens;
    for (const std::string& count : settings.Names(path))
        if (const std::string token = settings.Text(fmt::format("{}.{}", path, count)); !token.empty())
            tokens[std::stoi(count)] = token;
    return tokens;
}

// Builds the consent manager and the panels around it. It looks up stored data, so the preferences
// and the game's data have to be ready before it runs.
void CreateConsent(Object& root, const Settings& settings)
{
    const LegalLinks links{.termsOfUseUrl = settings.Text("terms_of_use_url"),
                           .privacyPolicyUrl = settings.Text("privacy_policy_url")};

    auto& manager = root.AddChild("ZelmorGdprManager").Add<ZelmorGdprManager>();
    manager.testDeviceHashedId = settings.Text("consent.test_device_id");
    manager.regionCheckUrl = settings.Text("consent.region_check_url");
    // The manager is given the panel built here, under the same root and with the same links as
    // the welcome screen.
    manager.customGdpr = BuildDoNotSellPanel(root, links);

    BuildConsentForms(root);
    // Shown only until the player has accepted: once the accepted key is stored, later starts skip
    // the screen even with the setting on.
    if (settings.Flag("consent.welcome_screen") && !Data::IsExist(GdprScript::ACCEPTED_KEY))
        BuildWelcomeScreen(root, links);
    if (settings.Flag("consent.debug_panel"))
        BuildConsentDebugPanel(root);
}
} // namespace

void InstallAdServices(const Settings& settings)
{
    // The choice is cast straight to the enum, so the names must stay in the order of its values.
    // The Adjust environment below relies on the same.
    const auto geography = static_cast<Geography>(settings.Choice("consent.geography", {"eea", "other"}));
    Install<ConsentService, DesktopConsentService>(geography);
    // Each network gets its own faults, so a failure to load or show can be tried on one while the
    // other works.
    Install<MaxSdk, DesktopMaxSdk>(ReadFaults(settings, "ads.max"));
    Install<AdMobSdk, DesktopAdMobSdk>(ReadFaults(settings, "ads.admob"));
    Install<AudioAdSdk, DesktopAudioAdSdk>();
}

void CreateAnalytics(Object& root, const Settings& settings)
{
    root.AddChild("TrackingConsent").Add<IOS14Support>();
    root.AddChild("Facebook").Add<FacebookController>();
    root.AddChild("Firebase").Add<FirebaseManager>();

    Object& analytics = root.AddChild("Analytics");
    // Two separate groups of tokens, one keyed by level and one by duel wins.
    analytics.Add<AnalyticsManager>().milestoneTokens = {.levels = ReadTokens(settings, "adjust.level_tokens"),
                                                         .duelWins = ReadTokens(settings, "adjust.duel_win_tokens")};
    analytics.Add<FirebaseAnalyticsController>();
    analytics.Add<FacebookAnalyticsController>();
    auto& adjust = analytics.Add<AdjustController>();
    adjust.appToken = settings.Text("adjust.app_token");
    adjust.environment =
        static_cast<AdjustEnvironment>(settings.Choice("adjust.environment", {"sandbox", "production"}));
    adjust.sendInBackground = settings.Flag("adjust.send_in_background");
}

void CreateConsentAndAds(Object& root, const Settings& settings)
{
    // Has to stay ahead of the ad managers, so that the forms and panels exist when the consent
    // flow starts.
    CreateConsent(root, settings);

    BuildTestAdScreens(root);
    root.AddChild("AdManager").Add<AdManager>();
    root.AddChild("MyAdManager").Add<MyAdManager>().adManagerSettings = ReadNetworks(settings);

    auto& audioAd = root.AddChild("AudioAdController").Add<OdeeoController>();
    audioAd.adUnitAnchor = BuildAudioAdLogo(root);
    // The audio ads have no flag of their own here: with "ads.enabled" off, the key from the
    // settings is not passed on.
    audioAd.ApiKey = settings.Flag("ads.enabled") ? settings.Text("ads.audio.api_key") : "";
    audioAd.storeID = settings.Text("ads.audio.store_id");
}
} // namespace Zelmor::Glinterra
