// Keeps AdMob's banner, interstitial and rewarded ads loaded, and shows them when the facade asks.
#pragma once

#include "platform/ads/admob_sdk.h"
#include "services/ads/ad_adapter.h"

namespace Zelmorworks::ZelmorLibs::AdsManager::Core
{
/// Whatever the network reports is moved to the main thread before any state is touched.
class AdMobManager final : public Component
{
public:
    // Being nested, it can use the private parts of the manager, such as Sdk, PaidHandler and
    // HeldAd.
    class RewardedAdElement;

    // Constructor and destructor are defined in the source file, where RewardedAdElement is
    // complete. The vector of unique_ptr cannot be destroyed without the full type.
    AdMobManager();
    ~AdMobManager() override;

    static std::string BannerAdUnitId() { return AdManager::ADManagerSettings.AdMobBannerAdUnitId(); }
    static std::string InterstitialAdUnitId() { return AdManager::ADManagerSettings.AdMobInterstitialAdUnitId(); }
    /// The configured ids, without the empty and the repeated ones.
    const std::vector<std::string>& RewardedAdUnitIds();

    /// Only the first call has an effect.
    void Init(platform::AdMobPosition bannerPosition, WantedAds wanted, platform::AdPrivacy privacy);
    InitState InitializationState() const { return _initializationState; }

    // Has an effect only while the banner state is NotInitialized, so calls during a load or a
    // retry wait change nothing.
    void RequestBanner(platform::AdMobPosition position);
    // True only if a loaded banner was shown by this call. With no view yet it requests one and
    // returns false.
    bool TryShowBannerView();
    void HideBannerView();
    void DestroyBannerView();
    bool IsBannerViewVisible() const { return m_isBannerViewVisible; }
    // Changes the flag alone, not the view. The flag also decides whether a newly loaded banner is
    // hidden.
    void SetIsBannerViewVisible(bool visible) { m_isBannerViewVisible = visible; }

    void RequestInterstitialAd();
    void DestroyInterstitialAd();
    bool IsInterstitialReady() const;
    // The callback gets true when the ad closes, and false when the request is refused or the ad
    // fails to open.
    void ShowInterstitial(AdManager::InterstitialCallback callback = {});

    bool IsRewardedReady() const;
    void ShowRewardedAd(AdManager::RewardedCallback callback);

    Event<> Initialized;
    Event<> BannerAdInitialized;
    Event<> BannerViewLoaded;
    Event<> BannerViewLoadFailed;
    Event<> BannerViewShown;
    Event<> BannerViewClicked;
    Event<> BannerAdDestroyed;
    Event<> RewardedAdLoaded;
    Event<platform::AdValue> BannerViewAdPaid;
    Event<platform::AdValue> InterstitialAdPaid;
    Event<platform::AdValue> RewardedAdPaid;

private:
    /// Something the network made. What it reports is heard only while this lives.
    template <typename Pointer>
    struct Held final : Tracked
    {
        Pointer ad;
    };
    using HeldBanner = Held<std::unique_ptr<platform::AdMobBannerView>>;
    using HeldAd = Held<std::shared_ptr<platform::AdMobFullScreenAd>>;

    static constexpr int INTERSTITIAL_RETRY_DOUBLINGS = 5;

    static platform::AdMobSdk& Sdk();
    void OnSdkInitialized();
    std::function<void(const platform::AdValue&)> PaidHandler(const char* what, Event<platform::AdValue>& event);

    void CreateBannerView(platform::AdMobPosition position);
    void OnBannerLoaded(const std::string& response);
    void OnBannerLoadFailed();

    void ReloadInterstitialAd();
    // A null ad means that the load failed.
    void OnInterstitialLoadResult(std::shared_ptr<platform::AdMobFullScreenAd> ad, const std::string& response);
    void ShowHeldInterstitial();
    void EndInterstitial(bool shown);

    InitState _initializationState = InitState::NotInitialized;
    WantedAds m_wanted;

    // Initialized here means that a load was started, not that an ad has arrived.
    // _isBannerAdLoaded tells the latter.
    InitState _bannerInitializationState = InitState::NotInitialized;
    platform::AdMobPosition _bannerViewPosition = platform::AdMobPosition::Bottom;
    std::optional<HeldBanner> _bannerView;
    bool _isBannerAdLoaded = false;
    bool m_isBannerViewVisible = false;

    // Remains Loaded while the ad is on screen and goes back to NotLoaded when the ad has ended.
    LoadState _interstitialLoadState = LoadState::NotLoaded;
    std::optional<HeldAd> _interstitialAd;
    RetryLadder _retryAttemptInterstitialAd{INTERSTITIAL_RETRY_DOUBLINGS};
    // Holds the caller who waits for the ad on screen. While it is set, further requests are
    // turned down.
    AdManager::InterstitialCallback _interstitialAdCallback;

    // Held by pointer because the callbacks of an element capture its address.
    std::vector<std::unique_ptr<RewardedAdElement>> _rewardedAdElements;
    // Filled on the first call that finds configured ids, then left as it is. The flag below marks
    // that this has happened.
    std::vector<std::string> _tempAdMobRewardedAdUnitIds;
    bool _isAdMobRewardedAdUnitListCreated = false;
};
} // namespace Zelmorworks::ZelmorLibs::AdsManager::Core
