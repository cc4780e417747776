// What the desktop's two ad networks share: ads that load after a moment, and are shown as placeholders.
#pragma once

#include "engine/time/routine.h"
#include "engine/time/time.h"
#include "platform/ads/ad_format.h"
#include "platform/ads/ad_privacy.h"

#include <functional>
#include <string>

namespace platform
{
class TestAdView;

/// For trying how the game copes.
struct TestAdFaults
{
    bool failToLoad = false;
    bool failToShow = false;
};

/// Main thread only. It keeps time by the engine's clock, so that a scripted run repeats exactly.
class TestAdNetwork final : public Tracked
{
public:
    struct Audience
    {
        std::function<void()> displayed;
        std::function<void(const std::string& error)> failed;
        std::function<void()> rewarded;
        std::function<void()> closed;
    };

    TestAdNetwork(std::string name, TestAdFaults faults) : m_name(std::move(name)), m_faults(faults) {}

    const std::string& Name() const { return m_name; }

    void SetPrivacy(AdPrivacy privacy) const;
    void Start(std::function<void()> onStarted);
    /// Nothing is called once `owner` has gone.
    void Load(Tracked& owner, std::function<void(bool loaded)> onResult) const;

    /// Tells whether the banner is on screen.
    bool ShowBanner() const;
    void HideBanner() const;

    /// Game time stands still until the player closes the ad. It fails while another ad is open.
    void ShowFullScreen(AdFormat format, Audience audience);

private:
    Routine CountDownToReward();
    void CloseFullScreen();

    std::string m_name;
    TestAdFaults m_faults;

    // While a full-screen ad is open.
    Handle<TestAdView> m_view;
    Audience m_audience;
    RoutineHandle m_countdown;
    std::optional<Time::Hold> m_hold;
};
} // namespace platform
