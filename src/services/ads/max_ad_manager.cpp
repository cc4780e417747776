/*
 * Starts the MAX SDK once, sets up the three ad formats when it reports back, and runs the banner
 * from first load to hiding. Init stores the banner options that both OnSdkInitialized and a late
 * TryShowBanner read. Load events from the SDK set _isBannerAdLoaded, which decides whether a show
 * request is honoured, and a failed load plans its own retry. The interstitial and rewarded
 * methods of the same class build on the _initializationState and MuteAudio kept here.
 */
#include "services/ads/max_ad_manager.h"

#include "engine/base/log.h"
#include "platform/services.h"

namespace Zelmorworks::ZelmorLibs::AdsManager::Core
{
using platform::AdFormat;

platform::MaxSdk& MaxAdManager::Sdk()
{
    return platform::Use<platform::MaxSdk>();
}

void MaxAdManager::Init(platform::MaxPosition bannerPosition, WantedAds wanted,
                        std::optional<Color> bannerBackgroundColor, std::function<void(bool)> audioMuteStateSetter,
                        platform::AdPrivacy privacy)
{
    if (_initializationState != InitState::NotInitialized)
        return;

    _initializationState = InitState::Initializing;
    _bannerPosition = bannerPosition;
    _bannerBackgroundColor = bannerBackgroundColor;
    _audioMuteStateSetter = std::move(audioMuteStateSetter);
    m_wanted = wanted;

    // The handler is subscribed, and all that it reads is stored, before Initialize, so even an
    // immediate answer finds everything in place. Privacy is set first too, so the SDK starts with
    // it.
    Sdk().initialized.Subscribe(*this, &MaxAdManager::OnSdkInitialized);
    Sdk().SetPrivacy(privacy);
    Sdk().SetCreativeDebuggerEnabled(false);
    Sdk().Initialize(AdManager::ADManagerSettings.MaxSDKKey());
}

void MaxAdManager::OnSdkInitialized()
{
    // The state turns Initialized only after the three set-ups, so a BannerAdInitialized listener
    // that calls TryShowBanner during this step still gets false.
    InitializeBannerAds(_bannerPosition, _bannerBackgroundColor);
    InitializeInterstitialAds();
    InitializeRewardedAds();
    _initializationState = InitState::Initialized;
    Initialized.Raise();
}

void MaxAdManager::ShowMediationDebugger() const
{
    if (_initializationState == InitState::Initialized)
        Sdk().ShowMediationDebugger();
}

void MaxAdManager::MuteAudio(bool muted) const
{
    if (_audioMuteStateSetter)
        _audioMuteStateSetter(muted);
}

void MaxAdManager::InitializeBannerAds(platform::MaxPosition position, std::optional<Color> backgroundColor)
{
    if (!HasAdUnitId(BannerAdUnitId(), "MaxAdManager --> InitializeBannerAds", "MaxBannerAdUnitId"))
        return;
    if (!m_wanted.banner)
        return Log::Info("MaxAdManager --> InitializeBannerAds() --> InitializeBannerView is : False");
    if (_bannerInitializationState != InitState::NotInitialized)
        return;

    _bannerInitializationState = InitState::Initializing;
    auto& callbacks = Sdk().CallbacksOf(AdFormat::Banner);
    callbacks.loaded.Subscribe(*this, &MaxAdManager::OnBannerLoaded);
    callbacks.loadFailed.Subscribe(*this, &MaxAdManager::OnBannerLoadFailed);
    Forward(callbacks.clicked, *this, BannerAdClicked);
    Forward(callbacks.revenuePaid, *this, AdRevenuePaid);

    // Without a given colour the banner gets white at alpha 0, which is fully transparent.
    Sdk().CreateBanner(BannerAdUnitId(), position, backgroundColor.value_or(Color::White().WithAlpha(0)));
    Sdk().Load(AdFormat::Banner, BannerAdUnitId());
    _bannerInitializationState = InitState::Initialized;
    BannerAdInitialized.Raise();
}

void MaxAdManager::OnBannerLoaded()
{
    _retryAttemptBanner.Reset();
    _isBannerAdLoaded = true;
    BannerAdLoaded.Raise();
}

// Clearing the flag makes TryShowBanner refuse until a retry succeeds. Repeated failures climb the
// delay ladder, which OnBannerLoaded resets.
void MaxAdManager::OnBannerLoadFailed()
{
    _isBannerAdLoaded = false;
    BannerAdLoadFailed.Raise();
    RunAfter(*this, _retryAttemptBanner.NextDelay(), [] { Sdk().Load(AdFormat::Banner, BannerAdUnitId()); });
}

// False means that nothing was shown. A load started from here does not show the banner when it
// arrives, so the caller has to ask again.
bool MaxAdManager::TryShowBanner()
{
    if (_initializationState != InitState::Initialized)
    {
        Log::Info("MaxAdManager --> TryShowBanner() --> {}!", NameOf(_initializationState));
        return false;
    }
    if (!HasAdUnitId(BannerAdUnitId(), "MaxAdManager --> TryShowBanner", "MaxBannerAdUnitId"))
        return false;
    if (_bannerInitializationState == InitState::NotInitialized)
    {
        InitializeBannerAds(_bannerPosition, _bannerBackgroundColor);
        return false;
    }
    if (!_isBannerAdLoaded)
    {
        Log::Info("MaxAdManager --> TryShowBanner() --> Not loaded!");
        return false;
    }

    m_isBannerAdVisible = true;
    Sdk().Show(AdFormat::Banner, BannerAdUnitId());
    BannerAdShown.Raise();
    return true;
}

// _isBannerAdLoaded is left alone, so a later TryShowBanner can show the banner without waiting
// for another load.
void MaxAdManager::HideBanner()
{
    Sdk().HideBanner(BannerAdUnitId());
    m_isBannerAdVisible = false;
}
} // namespace Zelmorworks::ZelmorLibs::AdsManager::Core
