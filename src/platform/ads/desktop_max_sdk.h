// MAX on the desktop: test ads that pay nothing.
#pragma once

#include "platform/ads/max_sdk.h"
#include "platform/ads/test_ad_network.h"

#include <set>

namespace platform
{
class DesktopMaxSdk final : public MaxSdk
{
public:
    explicit DesktopMaxSdk(TestAdFaults faults = {}) : m_network("AppLovin MAX", faults) {}

    // The choice is only journaled; it doesn't change which test ads load or show.
    void SetPrivacy(AdPrivacy privacy) override { m_network.SetPrivacy(privacy); }
    void SetCreativeDebuggerEnabled(bool enabled) override;
    void Initialize(const std::string& sdkKey) override;
    void ShowMediationDebugger() override;

    void CreateBanner(const std::string& adUnitId, MaxPosition position, Color background) override;
    // The id isn't needed, because the view tells banners apart by network name, not by ad unit.
    void HideBanner(const std::string&) override { m_network.HideBanner(); }

    void Load(AdFormat format, const std::string& adUnitId) override;
    bool IsReady(AdFormat format, const std::string& adUnitId) const override;
    void Show(AdFormat format, const std::string& adUnitId) override;

private:
    void ReportImpression(AdFormat format, const std::string& adUnitId);

    TestAdNetwork m_network;
    // Ads that are loaded and ready, by format and ad unit id. Showing a full-screen ad removes
    // its entry; a banner's stays until CreateBanner is called for the same id.
    std::set<std::pair<AdFormat, std::string>> m_loaded;
};
} // namespace platform
