/*
 * Imitates an ad network with delayed callbacks and placeholders drawn by the game's TestAdView.
 * Start and Load answer after a fixed delay, and the faults decide whether loading and showing
 * succeed. ShowFullScreen either fails at once or opens the view, holds game time and captures the
 * back button. CloseFullScreen undoes these steps and then tells the audience. A rewarded ad also
 * runs a countdown in between, which reports the reward while the ad is still open.
 */
#include "platform/ads/test_ad_network.h"

#include "engine/application.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "platform/ads/test_ad_view.h"
#include "platform/journal.h"

#include <fmt/core.h>

namespace platform
{
namespace
{
constexpr float START_DELAY = 0.1f;
constexpr float LOAD_DELAY = 0.3f;
constexpr float REWARD_TIME = 3;

Routine CallAfter(float seconds, std::function<void()> action)
{
    co_await RealSeconds(seconds);
    action();
}

TestAdView* FindView()
{
    // A banner's destructor can lead here through HideBanner during shutdown, so the kept objects
    // are searched only while the application runs.
    return Application::IsRunning() ? Scenes::KeptRoot().FindFirst<TestAdView>() : nullptr;
}
} // namespace

void TestAdNetwork::SetPrivacy(AdPrivacy privacy) const
{
    Journal::Record("ad_network", "privacy",
                    fmt::format("{} consent={} do_not_sell={}", m_name, privacy.hasUserConsent, privacy.doNotSell));
}

void TestAdNetwork::Start(std::function<void()> onStarted)
{
    Journal::Record("ad_network", "start", m_name);
    StartRoutine(*this, CallAfter(START_DELAY, std::move(onStarted)));
}

void TestAdNetwork::Load(Tracked& owner, std::function<void(bool)> onResult) const
{
    const bool loaded = !m_faults.failToLoad;
    StartRoutine(owner, CallAfter(LOAD_DELAY, [onResult = std::move(onResult), loaded] { onResult(loaded); }));
}

bool TestAdNetwork::ShowBanner() const
{
    TestAdView* view = FindView();
    if (!view || m_faults.failToShow)
        return false;

    Journal::Record("ads", "banner", m_name);
    view->ShowBanner(m_name);
    return true;
}

void TestAdNetwork::HideBanner() const
{
    if (TestAdView* view = FindView())
        view->HideBanner(m_name);
}

void TestAdNetwork::ShowFullScreen(AdFormat format, Audience audience)
{
    TestAdView* view = FindView();
    if (!view || m_faults.failToShow)
        return audience.failed("The ad can't be shown");
    // The view is shared between networks, so this also catches another network's ad. Returning
    // before the members are set leaves an open ad of this network its audience, which still has
    // to hear that it closed.
    if (view->IsFullScreenOpen())
        return audience.failed("Another ad is on screen");

    Journal::Record("ads", format == AdFormat::Rewarded ? "rewarded" : "interstitial", m_name);
    m_view = view;
    m_audience = std::move(audience);
    m_hold.emplace();
    view->OpenFullScreen(m_name, format);
    view->closeRequested.Subscribe(*this, &TestAdNetwork::CloseFullScreen);
    Input::CaptureBack(*this, [this] { CloseFullScreen(); });

    m_audience.displayed();
    if (format == AdFormat::Rewarded)
        m_countdown = StartRoutine(*this, CountDownToReward());
}

Routine TestAdNetwork::CountDownToReward()
{
    for (float left = REWARD_TIME; left > 0;)
    {
        m_view->ShowCountdown(left, REWARD_TIME);
        co_await NextFrame();
        // Time spent paused earns nothing. The step is unscaled because the hold stops game time,
        // and a scaled one would leave the countdown stuck at 3.
        if (!Application::IsPaused())
            left -= Time::UnscaledDelta();
    }
    // The last step usually takes the count below 0, so the view is given an exact 0 at the end.
    m_view->ShowCountdown(0, REWARD_TIME);
    m_audience.rewarded();
}

void TestAdNetwork::CloseFullScreen()
{
    // Stopping the countdown first withholds the reward from a player who closes early, say with 1
    // second left. After the reward there is nothing more to stop.
    m_countdown.Stop();
    Input::ReleaseBack(*this);
    m_view->closeRequested.Unsubscribe(*this);
    m_view->CloseFullScreen();
    // Released before closed is called, so the audience no longer runs under this ad's hold.
    m_hold.reset();
    // The exchange empties m_audience before closed runs, so a callback that opens another ad can
    // store its own audience without having it wiped afterwards.
    std::exchange(m_audience, {}).closed();
}
} // namespace platform
