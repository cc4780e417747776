/*
 * Gives the shared test network the shape of AdMob. Main-thread results from TestAdNetwork are
 * passed on to the caller's handlers from a short-lived thread. A successful full-screen load
 * hands out a FullScreenAd, whose Show translates the network's events into calls on the AdMob
 * listener. Ad unit ids and the banner position are ignored.
 */
#include "platform/ads/desktop_admob_sdk.h"

#include <thread>

namespace platform
{
namespace
{
constexpr auto RESPONSE = "test ad";
const AdValue NO_REVENUE{0, "USD"};

/// The frame waits for the short-lived thread, so that a scripted run repeats exactly.
template <typename Callback, typename... Args>
void CallOnOtherThread(const Callback& callback, const Args&... args)
{
    // An empty std::function throws when called, and an exception that leaves a thread ends the
    // program, hence the check. The arguments can be captured by reference because join returns
    // only after the callback has. A callback must not wait for the main thread, which is itself
    // waiting here.
    if (callback)
        std::thread([&] { callback(args...); }).join();
}

class BannerView final : public AdMobBannerView, public Tracked
{
public:
    BannerView(TestAdNetwork& network, Listener listener) : m_network(network), m_listener(std::move(listener)) {}
    ~BannerView() override { Hide(); }

    void Load() override
    {
        // The view is the owner of its pending load, so the captured `this` is not used after the
        // view has been destroyed.
        m_network->Load(*this, [this](bool loaded) {
            if (loaded)
                CallOnOtherThread(m_listener.loaded, RESPONSE);
            else
                CallOnOtherThread(m_listener.loadFailed);
        });
    }

    void Show() override
    {
        // A banner that can't be shown is silent, as the listener has no callback for that.
        if (m_network->ShowBanner())
            CallOnOtherThread(m_listener.paid, NO_REVENUE);
    }

    void Hide() override
    {
        // The destructor also comes here, perhaps after the SDK and its network have gone, so the
        // handle is checked first.
        if (m_network)
            m_network->HideBanner();
    }

private:
    Handle<TestAdNetwork> m_network;
    Listener m_listener;
};

class FullScreenAd final : public AdMobFullScreenAd
{
public:
    FullScreenAd(TestAdNetwork& network, AdFormat format) : m_network(network), m_format(format) {}

    bool CanShow() const override { return !m_isUsed; }

    void Show(Listener listener) override
    {
        // The ad is spent before the network is asked, so a showing that fails uses it up too and
        // a new load is needed.
        m_isUsed = true;
        // Each callback holds its own copy of the listener and none refers to this object, so the
        // caller may release the ad while it is on screen.
        TestAdNetwork::Audience audience{
            .displayed = [listener] { CallOnOtherThread(listener.paid, NO_REVENUE); },
            .failed = [listener](const std::string& error) { CallOnOtherThread(listener.failedToShow, error); },
            .rewarded = [listener] { CallOnOtherThread(listener.rewardEarned, 1.0, "reward"); },
            .closed = [listener] { CallOnOtherThread(listener.closed); },
        };
        m_network->ShowFullScreen(m_format, std::move(audience));
    }

private:
    Handle<TestAdNetwork> m_network;
    AdFormat m_format;
    bool m_isUsed = false;
};
} // namespace

void DesktopAdMobSdk::Initialize(std::function<void()> onComplete)
{
    m_network.Start([onComplete = std::move(onComplete)] { CallOnOtherThread(onComplete); });
}

std::unique_ptr<AdMobBannerView> DesktopAdMobSdk::CreateBannerView(const std::string&, AdMobPosition,
                                                                   AdMobBannerView::Listener listener)
{
    return std::make_unique<BannerView>(m_network, std::move(listener));
}

void DesktopAdMobSdk::LoadInterstitial(const std::string&, LoadHandler onResult)
{
    LoadFullScreen(AdFormat::Interstitial, std::move(onResult));
}

void DesktopAdMobSdk::LoadRewarded(const std::string&, LoadHandler onResult)
{
    LoadFullScreen(AdFormat::Rewarded, std::move(onResult));
}

void DesktopAdMobSdk::LoadFullScreen(AdFormat format, LoadHandler onResult)
{
    m_network.Load(m_network, [this, format, onResult = std::move(onResult)](bool loaded) {
        if (loaded)
            CallOnOtherThread(onResult, std::make_shared<FullScreenAd>(m_network, format), RESPONSE);
        else
            CallOnOtherThread(onResult, nullptr, "No fill");
    });
}
} // namespace platform
