/*
 * Puts the ad networks behind one manager. Init stores the settings and the policy, adds an
 * adapter for each network in use, wires its events and only then starts it. Most adapter events
 * are passed straight on to the manager's own; some go through a handler first. Amazon waits until
 * MAX reports that it is initialized, and it borrows MAX's ad unit ids.
 */
#include "services/ads/ad_manager.h"

#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "platform/services.h"
#include "services/ads/admob_manager.h"
#include "services/ads/amazon_ad_manager.h"
#include "services/ads/max_ad_manager.h"
#include "services/analytics/firebase_analytics_controller.h"

namespace Zelmorworks::ZelmorLibs::AdsManager::Core
{
namespace
{
using platform::AdMobPosition;
using platform::MaxPosition;

// One place on the screen, as each network names it. AdMob's column has no middle left or right,
// so CenterLeft and CenterRight both become its Center.
struct NetworkPositions
{
    MaxPosition max;
    AdMobPosition adMob;
};

/// In the order of BannerPosition.
constexpr NetworkPositions BANNER_POSITIONS[] = {
    {MaxPosition::TopLeft, AdMobPosition::TopLeft},         {MaxPosition::TopCenter, AdMobPosition::Top},
    {MaxPosition::TopRight, AdMobPosition::TopRight},       {MaxPosition::Centered, AdMobPosition::Center},
    {MaxPosition::CenterLeft, AdMobPosition::Center},       {MaxPosition::CenterRight, AdMobPosition::Center},
    {MaxPosition::BottomLeft, AdMobPosition::BottomLeft},   {MaxPosition::BottomCenter, AdMobPosition::Bottom},
    {MaxPosition::BottomRight, AdMobPosition::BottomRight},
};
} // namespace

// Creates the manager on first use, below the root that is kept across scenes. If a manager has
// already registered itself in OnCreate, that one is returned.
AdManager& AdManager::Instance()
{
    if (!_instance)
        _instance = Scenes::KeptRoot().AddChild("AdManager").Add<AdManager>();
    return *_instance;
}

void AdManager::OnCreate()
{
    // The first manager wins. A second one destroys itself and returns before it can replace
    // `_instance`.
    if (_instance && _instance != this)
    {
        Destroy();
        return;
    }
    _instance = *this;
    Owner().KeepAcrossScenes();
}

void AdManager::Init(AdManagerSettings adManagerSettings, Policy policy, platform::AdPrivacy privacy)
{
    // The flag is set and tested in one step, so only the first call counts; the settings, policy
    // and privacy of a later call are ignored.
    if (std::exchange(m_isInitCalled, true))
        return;

    ADManagerSettings = std::move(adManagerSettings);
    if (ADManagerSettings.IsUseMax())
    {
        _maxAdManager = Owner().Add<MaxAdManager>();
        _amazonAdManager = Owner().Add<AmazonAdManager>();
    }
    if (ADManagerSettings.IsUseAdMob())
        _adMobManager = Owner().Add<AdMobManager>();
    m_policy = std::move(policy);

    // The getters are asked here, once for both networks, so AdMob and MAX start with the same
    // answer.
    const WantedAds wanted{.banner = Allows(m_policy.shouldLoadBannerViewGetter),
                           .interstitial = Allows(m_policy.shouldLoadInterstitialGetter)};
    const NetworkPositions position = BANNER_POSITIONS[static_cast<int>(m_policy.bannerPosition)];
    if (_adMobManager)
    {
        // Wired before Init, so that no event raised during the start is missed. The same holds
        // for MAX below.
        WireAdMob();
        _adMobManager->Init(position.adMob, wanted, privacy);
    }
    if (_maxAdManager)
    {
        WireMax();
        _maxAdManager->Init(position.max, wanted, m_policy.bannerBackgroundColor, m_policy.audioMuteStateSetter,
                            privacy);
    }
}

void AdManager::WireAdMob()
{
    AdMobManager& adMob = *_adMobManager;
    Forward(adMob.Initialized, *this, AdMobInitialized);
    adMob.BannerViewLoaded.Subscribe(*this, &AdManager::OnAdMobBannerAdLoaded);
    // A failure is raised twice, first as the event for any network and then as AdMob's own. A
    // listener to both hears of it two times.
    Forward(adMob.BannerViewLoadFailed, *this, AnyBannerAdLoadFailed);
    Forward(adMob.BannerViewLoadFailed, *this, AdMobBannerAdLoadFailed);
    Forward(adMob.BannerViewShown, *this, BannerAdShown);
    Forward(adMob.BannerViewClicked, *this, BannerAdClicked);
    Forward(adMob.RewardedAdLoaded, *this, RewardedAdLoaded);
    // Banner, interstitial and rewarded payments all end in the one event AdMobAdPaid.
    Forward(adMob.BannerViewAdPaid, *this, AdMobAdPaid);
    Forward(adMob.InterstitialAdPaid, *this, AdMobAdPaid);
    Forward(adMob.RewardedAdPaid, *this, AdMobAdPaid);
}

void AdManager::WireMax()
{
    MaxAdManager& max = *_maxAdManager;
    max.Initialized.Subscribe(*this, &AdManager::OnMaxAdInitialized);
    max.AdRevenuePaid.Subscribe(*this, &AdManager::OnMaxAdRevenuePaid);
    max.BannerAdLoaded.Subscribe(*this, &AdManager::OnMaxBannerAdLoaded);
    Forward(max.BannerAdLoadFailed, *this, AnyBannerAdLoadFailed);
    Forward(max.BannerAdLoadFailed, *this, MaxBannerAdLoadFailed);
    max.BannerAdShown.Subscribe(*this, &AdManager::OnMaxBannerAdShown);
    Forward(max.BannerAdShown, *this, BannerAdShown);
    Forward(max.BannerAdClicked, *this, BannerAdClicked);
    Forward(max.RewardedAdLoaded, *this, RewardedAdLoaded);

    // Ahead of the adapter, so that the interval is already running when a caller hears of the close.
    auto& interstitial = platform::Use<platform::MaxSdk>().CallbacksOf(platform::AdFormat::Interstitial);
    // This listens to the SDK's callback and not to an event of the adapter. It keeps its place
    // ahead only while WireMax runs before the adapter's Init.
    interstitial.hidden.Subscribe(*this, &AdManager::OnInterstitialAdClosed);
}

// A network that is not in use doesn't hold this back: with neither adapter present it is true as
// soon as Init has been called.
bool AdManager::HasInit() const
{
    return m_isInitCalled && (!_maxAdManager || _maxAdManager->InitializationState() == InitState::Initialized) &&
           (!_adMobManager || _adMobManager->InitializationState() == InitState::Initialized);
}

// Goes straight to the SDKs, as Init can't be repeated to pass on a changed answer. Networks
// without an adapter are left alone.
void AdManager::SetPrivacy(platform::AdPrivacy privacy)
{
    if (_adMobManager)
        platform::Use<platform::AdMobSdk>().SetPrivacy(privacy);
    if (_maxAdManager)
        platform::Use<platform::MaxSdk>().SetPrivacy(privacy);
}

void AdManager::OnMaxAdInitialized()
{
    MaxAdInitialized.Raise();
    // The policy is asked again, so the answer may differ from the one MAX got in Init. The Amazon
    // adapter exists here because Init adds it together with MAX's.
    _amazonAdManager->Init({.banner = Allows(m_policy.shouldLoadBannerViewGetter),
                            .interstitial = Allows(m_policy.shouldLoadInterstitialGetter)});
}

void AdManager::OnMaxAdRevenuePaid(const std::string&, const platform::MaxImpression& impression)
{
    // Reporting must not stop the game's own listeners: a std::exception is logged, and
    // MaxAdRevenuePaid is still raised afterwards.
    try
    {
        const platform::EventParameters parameters{
            {"ad_platform", "AppLovin"},
            {"ad_source", impression.networkName},
            {"ad_unit_name", impression.adUnitIdentifier},
            {"ad_format", impression.adFormat},
            {"value", impression.revenue},
            {"currency", "USD"},
        };
        Zelmor::Glinterra::FirebaseAnalyticsController::LogFirebaseParametricEvent("ad_impression", parameters);
    }
    catch (const std::exception& failure)
    {
        Log::Error("AdManager --> OnMaxAdRevenuePaid() --> {}", failure.what());
    }
    MaxAdRevenuePaid.Raise();
}

// Amazon has no ids of its own here: this and the two below hand out MAX's, so both work with the
// same ad units.
std::string AdManager::BannerAdUnitIdForAmazon()
{
    return MaxAdManager::BannerAdUnitId();
}

std::string AdManager::InterstitialAdUnitIdForAmazon()
{
    return MaxAdManager::InterstitialAdUnitId();
}

std::string AdManager::RewardedAdUnitIdForAmazon()
{
    return MaxAdManager::RewardedAdUnitId();
}
} // namespace Zelmorworks::ZelmorLibs::AdsManager::Core
