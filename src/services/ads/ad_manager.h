// The one way in to the ads: it paces interstitials, tries MAX before AdMob, and keeps to one banner on screen.
#pragma once

#include "engine/scene/component.h"
#include "engine/time/async.h"
#include "platform/ads/ad_privacy.h"
#include "services/ads/ad_manager_settings.h"

namespace platform
{
struct AdValue;
struct MaxImpression;
} // namespace platform

namespace Zelmorworks::ZelmorLibs::AdsManager::Core
{
class AdMobManager;
class AmazonAdManager;
class MaxAdManager;

class AdManager final : public Component
{
public:
    enum class InitState
    {
        NotInitialized,
        Initializing,
        Initialized,
    };

    enum class LoadState
    {
        NotLoaded,
        Loading,
        Loaded,
    };

    enum class RewardedAdResult
    {
        NotInitialized,
        NotLoaded,
        Rewarded,
        Cancelled,
        FailedToDisplay,
        FailedToLoad,
    };

    enum class BannerPosition
    {
        TopLeft,
        TopCenter,
        TopRight,
        Centered,
        CenterLeft,
        CenterRight,
        BottomLeft,
        BottomCenter,
        BottomRight,
    };

    /// The game's rules. An absent getter never blocks.
    struct Policy
    {
        BannerPosition bannerPosition = BannerPosition::BottomCenter;
        std::optional<Color> bannerBackgroundColor;
        std::function<bool()> shouldLoadBannerViewGetter;
        std::function<bool()> shouldShowBannerViewGetter;
        std::function<bool()> shouldLoadInterstitialGetter;
        std::function<bool()> shouldShowInterstitialGetter;
        /// Seconds from the close of one interstitial to the next.
        std::function<int()> interstitialShowIntervalGetter;
        std::function<void(bool muted)> audioMuteStateSetter;
    };

    using InterstitialCallback = std::function<void(bool shown)>;
    using RewardedCallback = std::function<void(RewardedAdResult)>;

    /// Makes the facade when there is none.
    static AdManager& Instance();

    /// Starts the networks. Until then every request is answered as if both were switched off.
    void Init(AdManagerSettings adManagerSettings, Policy policy, platform::AdPrivacy privacy);
    /// Whether every network that is switched on has finished starting.
    bool HasInit() const;
    /// Passes on a choice that the player changed after Init.
    void SetPrivacy(platform::AdPrivacy privacy);

    void ShowBanner();
    void HideBanner();
    bool IsBannerViewVisible() const { return m_isBannerViewVisible; }
    void SetIsBannerViewVisible(bool visible) { m_isBannerViewVisible = visible; }
    bool ShouldDisplayBannerView() const { return m_shouldDisplayBannerView; }
    void SetShouldDisplayBannerView(bool wanted) { m_shouldDisplayBannerView = wanted; }

    bool ShouldShowInterstitial() const;
    bool IsInterstitialAdReady() const;
    /// The callback is called exactly once, perhaps after the caller's scene has gone.
    void ShowInterstitial(InterstitialCallback callback = {});
    Async<bool> ShowInterstitialAsync();
    /// Starts the interval anew.
    void ResetInterstitialShownTime();

    bool IsRewardedAdReady() const;
    /// The callback is called exactly once, perhaps after the caller's scene has gone.
    void ShowRewardedAd(RewardedCallback onComplete);
    Async<RewardedAdResult> ShowRewardedAdAsync();

    static std::string BannerAdUnitIdForAmazon();
    static std::string InterstitialAdUnitIdForAmazon();
    static std::string RewardedAdUnitIdForAmazon();

    static inline AdManagerSettings ADManagerSettings;

    Event<> MaxAdInitialized;
    Event<> AdMobInitialized;
    Event<> BannerAdShown;
    Event<> BannerAdHidden;
    Event<> BannerAdClicked;
    Event<> AnyBannerAdLoadFailed;
    Event<> AdMobBannerAdLoadFailed;
    Event<> MaxBannerAdLoadFailed;
    Event<> InterstitialAdClosed;
    Event<> MaxAdRevenuePaid;
    Event<> RewardedAdLoaded;
    Event<platform::AdValue> AdMobAdPaid;

private:
    void OnCreate() override;
    static bool Allows(const std::function<bool()>& getter) { return !getter || getter(); }

    void WireAdMob();
    void WireMax();
    void OnMaxAdInitialized();
    void OnMaxAdRevenuePaid(const std::string& adUnitId, const platform::MaxImpression& impression);

    void OnMaxBannerAdLoaded();
    void OnMaxBannerAdShown();
    void OnAdMobBannerAdLoaded();

    void ShowAdMobInterstitial(InterstitialCallback callback);
    void OnInterstitialAdClosed();

    static inline Handle<AdManager> _instance;

    // An adapter is there exactly when its network is switched on.
    Handle<MaxAdManager> _maxAdManager;
    Handle<AdMobManager> _adMobManager;
    Handle<AmazonAdManager> _amazonAdManager;

    Policy m_policy;
    std::optional<double> _lastInterstitialShownTime;
    bool m_isInitCalled = false;
    bool m_isBannerViewVisible = false;
    bool m_shouldDisplayBannerView = false;
};
} // namespace Zelmorworks::ZelmorLibs::AdsManager::Core

namespace Zelmor::Glinterra
{
using Zelmorworks::ZelmorLibs::AdsManager::Core::AdManager;
} // namespace Zelmor::Glinterra
