// AdMob on the desktop: test ads that pay nothing. As on a phone, it calls back on other threads.
#pragma once

#include "platform/ads/admob_sdk.h"
#include "platform/ads/test_ad_network.h"

namespace platform
{
class DesktopAdMobSdk final : public AdMobSdk
{
public:
    explicit DesktopAdMobSdk(TestAdFaults faults = {}) : m_network("AdMob", faults) {}

    void SetPrivacy(AdPrivacy privacy) override { m_network.SetPrivacy(privacy); }
    void Initialize(std::function<void()> onComplete) override;
    std::unique_ptr<AdMobBannerView> CreateBannerView(const std::string& adUnitId, AdMobPosition position,
                                                      AdMobBannerView::Listener listener) override;
    void LoadInterstitial(const std::string& adUnitId, LoadHandler onResult) override;
    void LoadRewarded(const std::string& adUnitId, LoadHandler onResult) override;

private:
    void LoadFullScreen(AdFormat format, LoadHandler onResult);

    TestAdNetwork m_network;
};
} // namespace platform
