// The AppLovin MAX network. It calls back on the main thread.
#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/event.h"
#include "platform/ads/ad_format.h"
#include "platform/ads/ad_privacy.h"

#include <array>
#include <string>

namespace platform
{
enum class MaxPosition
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

struct MaxImpression
{
    std::string networkName;
    std::string adUnitIdentifier;
    std::string adFormat;
    /// In US dollars.
    double revenue = 0;
};

class MaxSdk
{
public:
    // One set serves all ad units of a format. Only revenuePaid carries an id, so a listener with
    // two interstitial units can't tell from loaded which of them is ready.
    struct Callbacks
    {
        Event<> loaded;
        Event<> loadFailed;
        Event<> clicked;
        Event<> displayed;
        Event<> displayFailed;
        Event<> rewardReceived;
        Event<> hidden;
        /// With the ad unit id.
        Event<std::string, MaxImpression> revenuePaid;
    };

    virtual ~MaxSdk() = default;

    virtual void SetPrivacy(AdPrivacy privacy) = 0;
    virtual void SetCreativeDebuggerEnabled(bool enabled) = 0;
    virtual void Initialize(const std::string& sdkKey) = 0;
    virtual void ShowMediationDebugger() = 0;

    virtual void CreateBanner(const std::string& adUnitId, MaxPosition position, Color background) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;

    virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& adUnitId) const = 0;
    virtual void Show(AdFormat format, const std::string& adUnitId) = 0;

    // The format's value is the index, from 0 for Banner to 2 for Rewarded. A value outside the
    // array makes at throw std::out_of_range.
    Callbacks& CallbacksOf(AdFormat format) { return m_callbacks.at(static_cast<std::size_t>(format)); }

    // Not raised from within Initialize on the desktop, but a moment later, once the network has
    // started.
    Event<> initialized;

private:
    // Sized by AD_FORMAT_COUNT, which has to grow along with AdFormat or CallbacksOf will throw
    // for the new format.
    std::array<Callbacks, AD_FORMAT_COUNT> m_callbacks;
};
} // namespace platform
