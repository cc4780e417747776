/*
 * Keeps one AdMob interstitial loaded and hands it to one caller at a time. A request moves the
 * state from NotLoaded to Loading, and a result either stores the ad or sets a timer for the next
 * try. Showing keeps the caller's callback until the ad closes or fails to open. Both outcomes
 * meet in EndInterstitial, which starts the next load and then answers.
 */
#include "services/ads/admob_manager.h"

#include "engine/base/log.h"
#include "services/on_main_thread.h"

namespace Zelmorworks::ZelmorLibs::AdsManager::Core
{
void AdMobManager::RequestInterstitialAd()
{
    if (!HasAdUnitId(InterstitialAdUnitId(), "AdMobManager --> RequestInterstitialAd", "AdMobInterstitialAdUnitId"))
        return;
    if (!m_wanted.interstitial)
        return Log::Info("AdMobManager --> RequestInterstitialAd() --> AdmobInitializeInterstitial is : False");
    if (_interstitialLoadState != LoadState::NotLoaded)
        return;

    // Set before the SDK is called, so a second request during the load returns early.
    _interstitialLoadState = LoadState::Loading;
    if (_interstitialAd)
        DestroyInterstitialAd();
    Log::Info("Loading interstitial ad.");
    try
    {
        const auto onResult = [this](auto ad, const std::string& response) { OnInterstitialLoadResult(ad, response); };
        Sdk().LoadInterstitial(InterstitialAdUnitId(), OnMainThread(*this, onResult));
    }
    catch (const std::exception& failure)
    {
        Log::Warning("RequestInterstitialAd() --> {}", failure.what());
        // An exception is treated like a failed load and so gets the same delayed retry.
        OnInterstitialLoadResult(nullptr, failure.what());
    }
}

void AdMobManager::ReloadInterstitialAd()
{
    // RequestInterstitialAd accepts no other state, so a retry or a used ad has to pass through
    // here.
    _interstitialLoadState = LoadState::NotLoaded;
    RequestInterstitialAd();
}

void AdMobManager::OnInterstitialLoadResult(std::shared_ptr<platform::AdMobFullScreenAd> ad,
                                            const std::string& response)
{
    // The state stays Loading during the wait, which keeps other requests from starting a parallel
    // load.
    if (!ad)
        return RunAfter(*this, _retryAttemptInterstitialAd.NextDelay(), [this] { ReloadInterstitialAd(); });

    Log::Info("Interstitial ad loaded with response : {}", response);
    _interstitialAd.emplace().ad = std::move(ad);
    // A success ends the row of failures, so the next failure begins with the first delay again.
    _retryAttemptInterstitialAd.Reset();
    _interstitialLoadState = LoadState::Loaded;
}

void AdMobManager::DestroyInterstitialAd()
{
    Log::Info("Destroying interstitial ad.");
    _interstitialAd.reset();
}

bool AdMobManager::IsInterstitialReady() const
{
    return _interstitialAd && _interstitialAd->ad->CanShow();
}

void AdMobManager::ShowInterstitial(AdManager::InterstitialCallback callback)
{
    if (_initializationState != InitState::Initialized)
    {
        Log::Info("ShowInterstitial() --> Not initialized!");
        return Complete(callback, false);
    }
    if (!HasAdUnitId(InterstitialAdUnitId(), "AdMobManager --> ShowInterstitial", "AdMobInterstitialAdUnitId"))
        return Complete(callback, false);
    // A caller who still waits for the ad on screen must not lose their answer to a second one.
    if (_interstitialAdCallback || !IsInterstitialReady())
    {
        // Has an effect only if no load is running and no ad is held as Loaded. The caller is
        // answered now and does not wait for the result.
        RequestInterstitialAd();
        return Complete(callback, false);
    }

    // Stored before the ad is shown, so that the outcome finds someone to answer.
    _interstitialAdCallback = std::move(callback);
    ShowHeldInterstitial();
}

void AdMobManager::ShowHeldInterstitial()
{
    const auto onClosed = [this] {
        Log::Info("Interstitial ad full screen content closed.");
        EndInterstitial(true);
    };
    const auto onFailed = [this](const std::string& error) {
        Log::Warning("Interstitial ad failed to open full screen content with error : {}", error);
        EndInterstitial(false);
    };
    // The close and the failure are tied to this ad and go unheard once it is replaced. The
    // payment is tied to the manager and is still heard then.
    _interstitialAd->ad->Show({
        .closed = OnMainThread(*_interstitialAd, onClosed),
        .failedToShow = OnMainThread(*_interstitialAd, onFailed),
        .paid = PaidHandler("Interstitial ad", InterstitialAdPaid),
    });
}

void AdMobManager::EndInterstitial(bool shown)
{
    // The reload drops the finished ad before the caller is told, so a new request made in the
    // callback cannot get the old ad again.
    ReloadInterstitialAd();
    Complete(_interstitialAdCallback, shown);
}
} // namespace Zelmorworks::ZelmorLibs::AdsManager::Core
