// Two ad networks that do nothing until a test tells them to.
#pragma once

#include "platform/ads/admob_sdk.h"
#include "platform/ads/max_sdk.h"
#include "playtest/player.h"

#include <map>
#include <set>
#include <thread>

using platform::AdFormat;

// Lets a test drive either network with the same orders: finish the start, answer a load, report
// on a shown ad. The counters are public so that a test can compare how often each format was
// loaded and shown.
struct ScriptedNetwork
{
    virtual ~ScriptedNetwork() = default;

    enum class Step
    {
        Reward,
        Close,
        Fail,
    };

    virtual void FinishStart() = 0;
    /// Answers the latest load of that format.
    virtual void Answer(AdFormat format, bool loaded) = 0;
    /// Reports on the ad that was shown last.
    virtual void Report(AdFormat format, Step step) = 0;

    std::map<AdFormat, int> loads;
    std::map<AdFormat, int> shows;
    bool isBannerVisible = false;
};

// Raises its events on the caller's thread, before the order that caused them returns, unlike the
// AdMob one below.
struct ScriptedMax final : platform::MaxSdk, ScriptedNetwork
{
    void SetPrivacy(platform::AdPrivacy) override {}
    void SetCreativeDebuggerEnabled(bool) override {}
    void Initialize(const std::string&) override {}
    void ShowMediationDebugger() override {}
    void CreateBanner(const std::string&, platform::MaxPosition, Color) override {}
    void HideBanner(const std::string&) override { isBannerVisible = false; }
    // Loading just counts. An ad becomes ready when the test answers, so a test can look at the
    // state in between.
    void Load(AdFormat format, const std::string&) override { ++loads[format]; }
    bool IsReady(AdFormat format, const std::string&) const override { return ready.contains(format); }

    // Showing uses up the ad, so the format isn't ready again until another load is answered. The
    // displayed event is raised before this returns.
    void Show(AdFormat format, const std::string&) override
    {
        ++shows[format];
        ready.erase(format);
        // Or-ing keeps a visible banner visible when a full-screen ad is shown.
        isBannerVisible |= format == AdFormat::Banner;
        CallbacksOf(format).displayed.Raise();
    }

    void FinishStart() override { initialized.Raise(); }

    // The format is marked ready before the event, so a handler that asks IsReady gets true. A
    // failed answer leaves an ad that was already ready in place.
    void Answer(AdFormat format, bool loaded) override
    {
        if (loaded)
            ready.insert(format);
        (loaded ? CallbacksOf(format).loaded : CallbacksOf(format).loadFailed).Raise();
    }

    void Report(AdFormat format, Step step) override
    {
        Callbacks& on = CallbacksOf(format);
        (step == Step::Reward ? on.rewardReceived : step == Step::Close ? on.hidden : on.displayFailed).Raise();
    }

    std::set<AdFormat> ready;
};

/// It calls back on another thread while frames run, so that the thread sanitizer sees any state touched there.
struct ScriptedAdMob final : platform::AdMobSdk, ScriptedNetwork
{
    struct Banner final : platform::AdMobBannerView
    {
        explicit Banner(ScriptedAdMob& owner) : sdk(owner) {}
        // A view that is dropped without being hidden must not leave the banner counted as
        // visible.
        ~Banner() override { Hide(); }
        void Load() override { sdk.CountLoad(AdFormat::Banner); }
        void Show() override { sdk.isBannerVisible = true; }
        void Hide() override { sdk.isBannerVisible = false; }

        ScriptedAdMob& sdk;
    };

    // Good for one showing: CanShow turns false as soon as Show is called. It keeps a reference to
    // the network, which therefore has to outlive it.
    struct Ad final : platform::AdMobFullScreenAd
    {
        Ad(ScriptedAdMob& owner, AdFormat kind) : sdk(owner), format(kind) {}
        bool CanShow() const override { return !isUsed; }
        void Show(Listener listener) override
        {
            isUsed = true;
            ++sdk.shows[format];
            // Replaces the listener of the ad before, so Report speaks for the latest ad.
            sdk.shown = std::move(listener);
        }

        ScriptedAdMob& sdk;
        AdFormat format;
        bool isUsed = false;
    };

    void SetPrivacy(platform::AdPrivacy) override {}
    void Initialize(std::function<void()> onComplete) override { onStarted = std::move(onComplete); }

    std::unique_ptr<platform::AdMobBannerView> CreateBannerView(const std::string&, platform::AdMobPosition,
                                                                platform::AdMobBannerView::Listener listener) override
    {
        banner = std::move(listener);
        return std::make_unique<Banner>(*this);
    }

    void LoadInterstitial(const std::string&, LoadHandler onResult) override
    {
        // Counting comes first because it may throw. The load is then counted, but the handler of
        // the previous load stays in place.
        CountLoad(AdFormat::Interstitial);
        onLoaded[AdFormat::Interstitial] = std::move(onResult);
    }

    void LoadRewarded(const std::string& adUnitId, LoadHandler onResult) override
    {
        CountLoad(AdFormat::Rewarded);
        rewardedUnits.push_back(adUnitId);
        onLoaded[AdFormat::Rewarded] = std::move(onResult);
    }

    void FinishStart() override { Deliver(onStarted); }

    // Needs an earlier load of the format, or for a banner a created view, since it calls the
    // handler stored then. Binding copies that handler, so a callback that starts the next load
    // can replace the stored one while it runs. A failed load hands over a null ad.
    void Answer(AdFormat format, bool loaded) override
    {
        if (format != AdFormat::Banner)
            Deliver(std::bind(onLoaded[format], loaded ? std::make_shared<Ad>(*this, format) : nullptr, "reply"));
        else
            Deliver(loaded ? std::bind(banner.loaded, "reply") : banner.loadFailed);
    }

    // The format is ignored, as one listener is kept for whichever ad came last. A reward for a
    // listener without a reward handler does nothing.
    void Report(AdFormat, Step step) override
    {
        if (step == Step::Reward && shown.rewardEarned)
            Deliver(std::bind(shown.rewardEarned, 1, "coin"));
        else if (step != Step::Reward)
            Deliver(step == Step::Close ? shown.closed : std::bind(shown.failedToShow, "broken"));
    }

    void CountLoad(AdFormat format)
    {
        ++loads[format];
        if (loadsThrow)
            throw std::runtime_error("out of order");
    }

    // The first frame may overlap the callback. Joining makes sure the callback has ended, and the
    // second frame lets the main thread handle what it left behind.
    static void Deliver(std::function<void()> callback)
    {
        std::thread network(std::move(callback));
        playtest::RunFrames(1);
        network.join();
        playtest::RunFrames(1);
    }

    std::function<void()> onStarted;
    platform::AdMobBannerView::Listener banner;
    std::map<AdFormat, LoadHandler> onLoaded;
    platform::AdMobFullScreenAd::Listener shown;
    std::vector<std::string> rewardedUnits;
    bool loadsThrow = false;
};
