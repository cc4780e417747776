/*
 * Turns the shared test network's results into MAX events. Load records a filled ad unit in
 * m_loaded, IsReady looks it up there, and Show removes it for a full-screen ad but leaves a
 * banner's in place. Events are raised on the callbacks of the ad's format, and each impression is
 * reported through revenuePaid with the default revenue of 0.
 */
#include "platform/ads/desktop_max_sdk.h"

#include "engine/base/log.h"
#include "platform/journal.h"

namespace platform
{
namespace
{
std::string NameOf(AdFormat format)
{
    // The names follow the order of AdFormat, whose value is the index: Rewarded is 2 and gives
    // REWARDED. A new format needs an entry here, or the lookup reads past the end.
    constexpr const char* NAMES[] = {"BANNER", "INTER", "REWARDED"};
    return NAMES[static_cast<int>(format)];
}
} // namespace

void DesktopMaxSdk::SetCreativeDebuggerEnabled(bool enabled)
{
    Journal::Record("ad_network", "creative_debugger", enabled ? "on" : "off");
}

void DesktopMaxSdk::Initialize(const std::string&)
{
    m_network.Start([this] { initialized.Raise(); });
}

void DesktopMaxSdk::ShowMediationDebugger()
{
    for (const auto& [format, adUnitId] : m_loaded)
        Log::Info("{} has a {} ad for {}", m_network.Name(), NameOf(format), adUnitId);
}

// The game's screens leave room only at the bottom, so that is where it goes, in the placeholder's own colours.
void DesktopMaxSdk::CreateBanner(const std::string& adUnitId, MaxPosition, Color)
{
    // A banner that is created again counts as not ready until its next load.
    m_loaded.erase({AdFormat::Banner, adUnitId});
}

void DesktopMaxSdk::Load(AdFormat format, const std::string& adUnitId)
{
    m_network.Load(m_network, [this, format, adUnitId](bool loaded) {
        // The set holds an ad unit once, so two loads in a row still allow only one full-screen
        // showing.
        if (loaded)
            m_loaded.emplace(format, adUnitId);
        (loaded ? CallbacksOf(format).loaded : CallbacksOf(format).loadFailed).Raise();
    });
}

bool DesktopMaxSdk::IsReady(AdFormat format, const std::string& adUnitId) const
{
    return m_loaded.contains({format, adUnitId});
}

void DesktopMaxSdk::Show(AdFormat format, const std::string& adUnitId)
{
    // The lambdas below keep this reference after Show has returned. It points into the SDK's own
    // array, so it lasts as long as the SDK.
    Callbacks& callbacks = CallbacksOf(format);
    if (!IsReady(format, adUnitId))
        return callbacks.displayFailed.Raise();
    if (format == AdFormat::Banner)
    {
        // A banner raises revenuePaid but not displayed, and nothing at all if the network can't
        // show it.
        if (m_network.ShowBanner())
            ReportImpression(format, adUnitId);
        return;
    }

    // Removed before the outcome is known, so IsReady is already false in the callbacks, and a
    // failed showing needs a new Load.
    m_loaded.erase({format, adUnitId});
    const auto onDisplayed = [this, &callbacks, format, adUnitId] {
        callbacks.displayed.Raise();
        ReportImpression(format, adUnitId);
    };
    m_network.ShowFullScreen(format, {.displayed = onDisplayed,
                                      .failed = [&callbacks](const std::string&) { callbacks.displayFailed.Raise(); },
                                      .rewarded = [&callbacks] { callbacks.rewardReceived.Raise(); },
                                      .closed = [&callbacks] { callbacks.hidden.Raise(); }});
}

void DesktopMaxSdk::ReportImpression(AdFormat format, const std::string& adUnitId)
{
    const MaxImpression impression{.networkName = "Test", .adUnitIdentifier = adUnitId, .adFormat = NameOf(format)};
    CallbacksOf(format).revenuePaid.Raise(adUnitId, impression);
}
} // namespace platform
