/*
 * Runs the life of the single AdMob banner: request, load, show, hide, destroy and retry. The
 * state set in RequestBanner lets one request through at a time, and a failed load opens it again
 * after a fixed wait. Loading and showing are separate, so a banner that arrives unasked is kept
 * hidden. Listeners learn from BannerViewLoaded that a new attempt to show can succeed.
 */
#include "services/ads/admob_manager.h"

#include "engine/base/log.h"
#include "services/on_main_thread.h"

namespace Zelmorworks::ZelmorLibs::AdsManager::Core
{
namespace
{
// Each retry makes a new view, which has not failed yet, so the wait never grows.
constexpr float BANNER_RETRY_DELAY = 2;
} // namespace

void AdMobManager::RequestBanner(platform::AdMobPosition position)
{
    if (!HasAdUnitId(BannerAdUnitId(), "AdMobManager --> RequestBanner", "AdmobBannerAdUnitId"))
        return;
    if (!m_wanted.banner)
        return Log::Info("AdMobManager --> RequestBanner() --> AdmobInitializeBannerView is : False");
    if (_bannerInitializationState != InitState::NotInitialized)
        return;

    // A retry still finds the view that failed, so that one is removed before a new one is made.
    if (_bannerView)
        DestroyBannerView();
    _bannerInitializationState = InitState::Initializing;
    try
    {
        CreateBannerView(position);
        Log::Info("Loading banner ad.");
        _bannerView->ad->Load();
    }
    catch (const std::exception& failure)
    {
        Log::Warning("RequestBanner() --> {}", failure.what());
        // If making the view threw, the holder exists without an ad. It must go, because other
        // methods use the ad whenever the holder is there.
        if (_bannerView && !_bannerView->ad)
            _bannerView.reset();
        return OnBannerLoadFailed();
    }
    _bannerInitializationState = InitState::Initialized;
    BannerAdInitialized.Raise();
}

void AdMobManager::CreateBannerView(platform::AdMobPosition position)
{
    Log::Info("Creating banner view.");
    // The holder has to exist before the SDK call, since the listener is tied to it. Replacing the
    // holder later silences its load and click reports.
    HeldBanner& held = _bannerView.emplace();
    platform::AdMobBannerView::Listener listener{
        .loaded = OnMainThread(held, [this](const std::string& response) { OnBannerLoaded(response); }),
        .loadFailed = OnMainThread(held, [this] { OnBannerLoadFailed(); }),
        .clicked = OnMainThread(held, [this] { BannerViewClicked.Raise(); }),
        .paid = PaidHandler("Banner view", BannerViewAdPaid),
    };
    held.ad = Sdk().CreateBannerView(BannerAdUnitId(), position, std::move(listener));
    Log::Info("Banner view created.");
}

void AdMobManager::OnBannerLoaded(const std::string& response)
{
    Log::Info("Banner view loaded an ad with response : {}", response);
    // Set before the event, so a listener that calls TryShowBannerView gets past the check for a
    // loaded ad.
    _isBannerAdLoaded = true;
    // Keeps a banner off screen that loaded before anyone showed it. A refreshed banner that is
    // already visible stays up.
    if (!m_isBannerViewVisible)
        _bannerView->ad->Hide();
    BannerViewLoaded.Raise();
}

void AdMobManager::OnBannerLoadFailed()
{
    _isBannerAdLoaded = false;
    BannerViewLoadFailed.Raise();
    // The state is left untouched during the wait, so a RequestBanner call in those 2 seconds
    // returns early. Only the reset in the timer lets the retry through.
    RunAfter(*this, BANNER_RETRY_DELAY, [this] {
        _bannerInitializationState = InitState::NotInitialized;
        RequestBanner(_bannerViewPosition);
    });
}

bool AdMobManager::TryShowBannerView()
{
    if (_initializationState != InitState::Initialized)
    {
        Log::Info("AdMobManager --> TryShowBannerView() --> {}!", NameOf(_initializationState));
        return false;
    }
    if (!HasAdUnitId(BannerAdUnitId(), "AdMobManager --> TryShowBannerView", "AdMobBannerAdUnitId"))
        return false;
    if (!_bannerView)
    {
        // The load ends later, so this call cannot show anything yet.
        RequestBanner(_bannerViewPosition);
        return false;
    }
    if (!_isBannerAdLoaded)
    {
        Log::Info("AdMobManager --> TryShowBannerView() --> Not loaded!");
        return false;
    }

    m_isBannerViewVisible = true;
    _bannerView->ad->Show();
    BannerViewShown.Raise();
    return true;
}

void AdMobManager::HideBannerView()
{
    if (!_bannerView)
        return;
    // The view and its loaded ad are kept, so the next TryShowBannerView can show them without a
    // new request.
    _bannerView->ad->Hide();
    m_isBannerViewVisible = false;
}

void AdMobManager::DestroyBannerView()
{
    _isBannerAdLoaded = false;
    m_isBannerViewVisible = false;
    if (!_bannerView)
        return;

    _bannerView.reset();
    // Without this reset, RequestBanner would refuse to make a new view.
    _bannerInitializationState = InitState::NotInitialized;
    BannerAdDestroyed.Raise();
}
} // namespace Zelmorworks::ZelmorLibs::AdsManager::Core
