// Keeps MAX's banner, interstitial and rewarded ad loaded, and shows them when the facade asks.
#pragma once

#include "platform/ads/max_sdk.h"
#include "services/ads/ad_adapter.h"

namespace Zelmorworks::ZelmorLibs::AdsManager::Core
{
// Each format has a set-up state of its own beside the SDK's, so one can be left out, for want of
// an ad unit id, while the others work.
class MaxAdManager final : public Component
{
public:
    static const std::string& BannerAdUnitId() { return AdManager::ADManagerSettings.MaxBannerAdUnitId(); }
    static const std::string& InterstitialAdUnitId() { return AdManager::ADManagerSettings.MaxInterstitialAdUnitId(); }
    static const std::string& RewardedAdUnitId() { return AdManager::ADManagerSettings.MaxRewardedAdUnitId(); }

    /// Only the first call has an effect.
    void Init(platform::MaxPosition bannerPosition, WantedAds wanted, std::optional<Color> bannerBackgroundColor,
              std::function<void(bool muted)> audioMuteStateSetter, platform::AdPrivacy privacy);
    InitState InitializationState() const { return _initializationState; }
    void ShowMediationDebugger() const;

    void InitializeBannerAds(platform::MaxPosition position, std::optional<Color> backgroundColor);
    bool TryShowBanner();
    void HideBanner();
    bool IsBannerAdVisible() const { return m_isBannerAdVisible; }
    // Changes only the flag; the SDK is not told, so the banner on screen stays as it is.
    void SetIsBannerAdVisible(bool visible) { m_isBannerAdVisible = visible; }

    void InitializeInterstitialAds();
    void LoadInterstitial();
    bool IsInterstitialReady() const;
    // The callback gets true once a shown ad is hidden, and false when none could be shown, which
    // may be within this call.
    void ShowInterstitial(AdManager::InterstitialCallback callback = {});

    void InitializeRewardedAds();
    void LoadRewardedAd();
    bool IsRewardedReady() const;
    // A refusal is answered within this call. Otherwise the outcome comes from the SDK's events,
    // and a reward is reported as soon as it is received, without waiting for the ad to close.
    void ShowRewardedAd(AdManager::RewardedCallback callback = {});

    Event<> Initialized;
    Event<> BannerAdInitialized;
    Event<> BannerAdLoaded;
    Event<> BannerAdLoadFailed;
    Event<> BannerAdShown;
    Event<> BannerAdClicked;
    Event<> RewardedAdLoaded;
    // Fed by the revenue events of all three formats.
    Event<std::string, platform::MaxImpression> AdRevenuePaid;

private:
    static constexpr int RETRY_DOUBLINGS = 5;

    static platform::MaxSdk& Sdk();
    void OnSdkInitialized();
    void MuteAudio(bool muted) const;

    void OnBannerLoaded();
    void OnBannerLoadFailed();

    // Takes over the callback only when it returns true; on false the caller still holds it and
    // must answer it.
    bool TryShowInterstitial(AdManager::InterstitialCallback& callback);
    void ReloadInterstitial();
    void EndInterstitial(bool shown);

    void ReloadRewardedAd();
    void OnRewardedLoaded();
    void OnRewardedLoadFailed();
    void OnRewardedDisplayed();
    void OnRewardedDisplayFailed();
    void OnRewardReceived();
    void OnRewardedHidden();

    InitState _initializationState = InitState::NotInitialized;
    // Consulted by the banner and interstitial set-ups, not by the rewarded one.
    WantedAds m_wanted;
    std::function<void(bool muted)> _audioMuteStateSetter;

    InitState _bannerInitializationState = InitState::NotInitialized;
    platform::MaxPosition _bannerPosition = platform::MaxPosition::BottomCenter;
    std::optional<Color> _bannerBackgroundColor;
    RetryLadder _retryAttemptBanner{RETRY_DOUBLINGS};
    // Follows the load events, while m_isBannerAdVisible follows show and hide requests.
    bool _isBannerAdLoaded = false;
    bool m_isBannerAdVisible = false;

    InitState _interstitialInitializationState = InitState::NotInitialized;
    // Stays Loading after a failure until the retry timer fires, so a load request in between
    // cannot cut the wait short. _rewardedLoadState does the same.
    LoadState _interstitialLoadState = LoadState::NotLoaded;
    RetryLadder _retryAttemptInterstitial{RETRY_DOUBLINGS};
    AdManager::InterstitialCallback _interstitialShown;

    InitState _rewardedInitializationState = InitState::NotInitialized;
    LoadState _rewardedLoadState = LoadState::NotLoaded;
    RetryLadder _retryAttemptRewarded{RETRY_DOUBLINGS};
    AdManager::RewardedCallback _rewardedAdCallback;
    // Cleared at each show and set by OnRewardReceived, so that OnRewardedHidden can tell a
    // cancelled ad from a rewarded one.
    bool _isRewarded = false;
};
} // namespace Zelmorworks::ZelmorLibs::AdsManager::Core
