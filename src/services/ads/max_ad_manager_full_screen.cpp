/*
 * Runs the interstitial and the rewarded ad through the same cycle: set up once, load, show, then
 * load the next. The load states only keep requests from overlapping; whether an ad can be shown
 * is asked of the SDK itself. A show request stores the caller's callback, and a later SDK event
 * answers it. Both formats need the SDK start-up to have finished before they show, and both
 * silence the game around an ad, though at different moments.
 */
#include "services/ads/max_ad_manager.h"

#include "engine/base/log.h"

namespace Zelmorworks::ZelmorLibs::AdsManager::Core
{
using platform::AdFormat;

void MaxAdManager::InitializeInterstitialAds()
{
    if (!HasAdUnitId(InterstitialAdUnitId(), "MaxAdManager --> InitializeInterstitialAds", "MaxInterstitialAdUnitId"))
        return;
    if (!m_wanted.interstitial)
        return Log::Info("MaxAdManager --> InitializeInterstitialAds() --> InitializeInterstitialAd is : False");
    if (_interstitialInitializationState != InitState::NotInitialized)
        return;

    auto& callbacks = Sdk().CallbacksOf(AdFormat::Interstitial);
    callbacks.loaded.Subscribe(*this, [this] {
        _retryAttemptInterstitial.Reset();
        _interstitialLoadState = LoadState::Loaded;
    });
    // The load state is still Loading while the delay runs; ReloadInterstitial resets it first,
    // since LoadInterstitial would otherwise return at once.
    callbacks.loadFailed.Subscribe(
        *this, [this] { RunAfter(*this, _retryAttemptInterstitial.NextDelay(), [this] { ReloadInterstitial(); }); });
    callbacks.displayFailed.Subscribe(*this, [this] { EndInterstitial(false); });
    callbacks.hidden.Subscribe(*this, [this] { EndInterstitial(true); });
    Forward(callbacks.revenuePaid, *this, AdRevenuePaid);

    // Must precede the load, because LoadInterstitial refuses any other set-up state.
    _interstitialInitializationState = InitState::Initialized;
    LoadInterstitial();
}

void MaxAdManager::LoadInterstitial()
{
    // Only NotLoaded passes, so calls made during a load, a retry wait or with an ad at hand do
    // nothing.
    if (!HasAdUnitId(InterstitialAdUnitId(), "MaxAdManager --> LoadInterstitial", "MaxInterstitialAdUnitId") ||
        _interstitialInitializationState != InitState::Initialized || _interstitialLoadState != LoadState::NotLoaded)
        return;

    _interstitialLoadState = LoadState::Loading;
    Sdk().Load(AdFormat::Interstitial, InterstitialAdUnitId());
}

void MaxAdManager::ReloadInterstitial()
{
    _interstitialLoadState = LoadState::NotLoaded;
    LoadInterstitial();
}

bool MaxAdManager::IsInterstitialReady() const
{
    return _interstitialInitializationState == InitState::Initialized &&
           Sdk().IsReady(AdFormat::Interstitial, InterstitialAdUnitId());
}

// Every refusal in TryShowInterstitial ends here, so its early returns need not answer the caller
// one by one.
void MaxAdManager::ShowInterstitial(AdManager::InterstitialCallback callback)
{
    if (!TryShowInterstitial(callback))
        Complete(callback, false);
}

bool MaxAdManager::TryShowInterstitial(AdManager::InterstitialCallback& callback)
{
    if (_initializationState != InitState::Initialized)
    {
        Log::Info("ShowInterstitial() --> Not initialized!");
        return false;
    }
    if (!HasAdUnitId(InterstitialAdUnitId(), "MaxAdManager --> ShowInterstitial", "MaxInterstitialAdUnitId"))
        return false;
    // Set-up was skipped at start-up, so it is tried again. Its load has only just begun, so this
    // request is still refused.
    if (_interstitialInitializationState == InitState::NotInitialized)
    {
        InitializeInterstitialAds();
        return false;
    }
    // A caller who still waits for the ad on screen must not lose their answer to a second one.
    if (_interstitialShown || !IsInterstitialReady())
    {
        // Has an effect only in state NotLoaded. While an ad is on screen the state is still
        // Loaded, so nothing is requested until EndInterstitial.
        LoadInterstitial();
        return false;
    }

    // The callback is stored before Show, so an event raised during that call finds it.
    _interstitialShown = std::move(callback);
    MuteAudio(true);
    Sdk().Show(AdFormat::Interstitial, InterstitialAdUnitId());
    return true;
}

// Serves both a closed ad and one that failed to display. Sound was muted before Show, so it has
// to come back in either case. The caller is answered last, when audio is on again and the next
// load has been requested.
void MaxAdManager::EndInterstitial(bool shown)
{
    ReloadInterstitial();
    MuteAudio(false);
    Complete(_interstitialShown, shown);
}

void MaxAdManager::InitializeRewardedAds()
{
    // m_wanted is not consulted here, so an ad unit id is enough to set up the rewarded ad.
    if (!HasAdUnitId(RewardedAdUnitId(), "MaxAdManager --> InitializeRewardedAds", "MaxRewardedAdUnitId") ||
        _rewardedInitializationState != InitState::NotInitialized)
        return;

    auto& callbacks = Sdk().CallbacksOf(AdFormat::Rewarded);
    callbacks.loaded.Subscribe(*this, &MaxAdManager::OnRewardedLoaded);
    callbacks.loadFailed.Subscribe(*this, &MaxAdManager::OnRewardedLoadFailed);
    callbacks.displayed.Subscribe(*this, &MaxAdManager::OnRewardedDisplayed);
    callbacks.displayFailed.Subscribe(*this, &MaxAdManager::OnRewardedDisplayFailed);
    callbacks.rewardReceived.Subscribe(*this, &MaxAdManager::OnRewardReceived);
    callbacks.hidden.Subscribe(*this, &MaxAdManager::OnRewardedHidden);
    Forward(callbacks.revenuePaid, *this, AdRevenuePaid);

    _rewardedInitializationState = InitState::Initialized;
    LoadRewardedAd();
}

void MaxAdManager::LoadRewardedAd()
{
    if (!HasAdUnitId(RewardedAdUnitId(), "MaxAdManager --> LoadRewardedAd", "MaxRewardedAdUnitId") ||
        _rewardedInitializationState != InitState::Initialized || _rewardedLoadState != LoadState::NotLoaded)
        return;

    _rewardedLoadState = LoadState::Loading;
    Sdk().Load(AdFormat::Rewarded, RewardedAdUnitId());
}

void MaxAdManager::ReloadRewardedAd()
{
    _rewardedLoadState = LoadState::NotLoaded;
    LoadRewardedAd();
}

// Asks the SDK instead of _rewardedLoadState, which only tracks this class's own requests.
bool MaxAdManager::IsRewardedReady() const
{
    return _rewardedInitializationState == InitState::Initialized &&
           Sdk().IsReady(AdFormat::Rewarded, RewardedAdUnitId());
}

// Each refusal answers the caller on the spot. NotInitialized covers a missing SDK start, a
// missing id and a set-up that begins only now; NotLoaded covers a show still pending and an ad
// not yet ready.
void MaxAdManager::ShowRewardedAd(AdManager::RewardedCallback callback)
{
    if (_initializationState != InitState::Initialized)
    {
        Log::Info("ShowRewardedAd() --> {}!", NameOf(_initializationState));
        return Complete(callback, RewardedAdResult::NotInitialized);
    }
    if (!HasAdUnitId(RewardedAdUnitId(), "MaxAdManager --> ShowRewardedAd", "MaxRewardedAdUnitId"))
        return Complete(callback, RewardedAdResult::NotInitialized);
    if (_rewardedInitializationState == InitState::NotInitialized)
    {
        InitializeRewardedAds();
        return Complete(callback, RewardedAdResult::NotInitialized);
    }
    // No load either while a player is watching: its failure would cost them the reward.
    if (_rewardedAdCallback)
        return Complete(callback, RewardedAdResult::NotLoaded);
    if (!IsRewardedReady())
    {
        // The caller hears NotLoaded now instead of waiting; the load started next serves a later
        // request.
        Complete(callback, RewardedAdResult::NotLoaded);
        return LoadRewardedAd();
    }

    // Cleared before each show, or a reward from the previous ad would hide the cancellation of
    // this one.
    _isRewarded = false;
    _rewardedAdCallback = std::move(callback);
    Sdk().Show(AdFormat::Rewarded, RewardedAdUnitId());
}

void MaxAdManager::OnRewardedLoaded()
{
    _retryAttemptRewarded.Reset();
    _rewardedLoadState = LoadState::Loaded;
    RewardedAdLoaded.Raise();
}

// Until the timer fires the state stays Loading, so LoadRewardedAd cannot skip the delay.
void MaxAdManager::OnRewardedLoadFailed()
{
    RunAfter(*this, _retryAttemptRewarded.NextDelay(), [this] { ReloadRewardedAd(); });
    Complete(_rewardedAdCallback, RewardedAdResult::FailedToLoad);
}

// The ad on screen is used up, hence NotLoaded. Muting waits for this event, so
// OnRewardedDisplayFailed has no sound to restore, unlike EndInterstitial.
void MaxAdManager::OnRewardedDisplayed()
{
    _rewardedLoadState = LoadState::NotLoaded;
    MuteAudio(true);
}

void MaxAdManager::OnRewardedDisplayFailed()
{
    ReloadRewardedAd();
    Complete(_rewardedAdCallback, RewardedAdResult::FailedToDisplay);
}

// The caller is paid while the ad may still be open. The flag then keeps OnRewardedHidden from
// reporting Cancelled, so this event has to come before the hidden one for the reward to count.
void MaxAdManager::OnRewardReceived()
{
    _isRewarded = true;
    Complete(_rewardedAdCallback, RewardedAdResult::Rewarded);
}

void MaxAdManager::OnRewardedHidden()
{
    ReloadRewardedAd();
    MuteAudio(false);
    if (!_isRewarded)
        Complete(_rewardedAdCallback, RewardedAdResult::Cancelled);
}
} // namespace Zelmorworks::ZelmorLibs::AdsManager::Core
