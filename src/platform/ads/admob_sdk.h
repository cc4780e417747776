// The AdMob network. It calls back on threads of its own.
#pragma once

#include "platform/ads/ad_privacy.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform
{
enum class AdMobPosition
{
    Top,
    Bottom,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
    Center,
};

/// What an impression paid.
struct AdValue
{
    std::int64_t amount = 0;
    std::string currencyCode;
};

/// A banner as wide as the screen. It may show itself when it has loaded, unless it is hidden.
class AdMobBannerView
{
public:
    struct Listener
    {
        std::function<void(const std::string& response)> loaded;
        std::function<void()> loadFailed;
        std::function<void()> clicked;
        std::function<void(const AdValue&)> paid;
    };

    virtual ~AdMobBannerView() = default;

    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

/// A loaded interstitial or rewarded ad, good for one showing.
class AdMobFullScreenAd
{
public:
    struct Listener
    {
        std::function<void()> closed;
        std::function<void(const std::string& error)> failedToShow;
        std::function<void(const AdValue&)> paid;
        /// Rewarded ads only.
        std::function<void(double amount, const std::string& type)> rewardEarned;
    };

    virtual ~AdMobFullScreenAd() = default;

    virtual bool CanShow() const = 0;
    virtual void Show(Listener listener) = 0;
};

class AdMobSdk
{
public:
    /// Given the ad and the network's response, or no ad and the error.
    using LoadHandler = std::function<void(std::shared_ptr<AdMobFullScreenAd> ad, const std::string& response)>;

    virtual ~AdMobSdk() = default;

    virtual void SetPrivacy(AdPrivacy privacy) = 0;
    virtual void Initialize(std::function<void()> onComplete) = 0;
    virtual std::unique_ptr<AdMobBannerView> CreateBannerView(const std::string& adUnitId, AdMobPosition position,
                                                              AdMobBannerView::Listener listener) = 0;
    virtual void LoadInterstitial(const std::string& adUnitId, LoadHandler onResult) = 0;
    virtual void LoadRewarded(const std::string& adUnitId, LoadHandler onResult) = 0;
};
} // namespace platform
