/*
 * Looks after the rewarded ad of one unit id: loads it, shows it for one caller and loads the
 * next. A reward is answered as soon as it is reported, while a close is followed by a short wait
 * in case the reward comes late. The reward flag links the two, so that Cancelled is given only
 * when no reward came. A failed load is retried after a delay, and the used ad is replaced after a
 * close or a failure to open.
 */
#include "services/ads/admob_rewarded_ad_element.h"

#include "engine/base/log.h"
#include "services/on_main_thread.h"

namespace Zelmorworks::ZelmorLibs::AdsManager::Core
{
namespace
{
// The network may report the reward after the close.
constexpr float LATE_REWARD_WAIT = 1;
} // namespace

void AdMobManager::RewardedAdElement::InitRewardedElement(AdMobManager& parent, std::string adUnitId)
{
    _parent = parent;
    _rewardedAdUnitId = std::move(adUnitId);
    RequestRewardedAd();
}

void AdMobManager::RewardedAdElement::RequestRewardedAd()
{
    if (!HasAdUnitId(_rewardedAdUnitId, "AdMobManager --> RequestRewardedAd", "_rewardedAdUnitId") ||
        _rewardedLoadState != LoadState::NotLoaded)
        return;

    // Marks the load as running before the old ad goes, so a further request in the meantime
    // returns early.
    _rewardedLoadState = LoadState::Loading;
    if (_rewardedAd)
        DestroyRewardedAd();
    Log::Info("Loading rewarded ad.");
    try
    {
        const auto onResult = [this](auto ad, const std::string& response) { OnLoadResult(ad, response); };
        Sdk().LoadRewarded(_rewardedAdUnitId, OnMainThread(*this, onResult));
    }
    catch (const std::exception& failure)
    {
        Log::Warning("RequestRewardedAd() --> {}", failure.what());
        // Like any other result it comes later, when the ad before has had its own outcome.
        OnMainThread(*this, [this] { OnLoadResult(nullptr, {}); })();
    }
}

void AdMobManager::RewardedAdElement::Reload()
{
    // RequestRewardedAd turns down any state but NotLoaded, so this reset is what allows the next
    // load.
    _rewardedLoadState = LoadState::NotLoaded;
    RequestRewardedAd();
}

void AdMobManager::RewardedAdElement::OnLoadResult(std::shared_ptr<platform::AdMobFullScreenAd> ad,
                                                   const std::string& response)
{
    if (!ad)
    {
        // Until the timer fires the state remains Loading, and requests made meanwhile do not
        // start another load.
        RunAfter(*_parent, _retryAttemptRewardedAd.NextDelay(), [this] { Reload(); });
        return Complete(_rewardedAdCallback, RewardedAdResult::FailedToLoad);
    }

    Log::Info("Rewarded ad loaded with response : {}", response);
    // A new holder means that the close, failure and reward reports of an earlier ad no longer
    // reach this element.
    _rewardedAd.emplace().ad = std::move(ad);
    _retryAttemptRewardedAd.Reset();
    _rewardedLoadState = LoadState::Loaded;
    _parent->RewardedAdLoaded.Raise();
}

void AdMobManager::RewardedAdElement::DestroyRewardedAd()
{
    Log::Info("Destroying rewarded ad.");
    _rewardedAd.reset();
}

bool AdMobManager::RewardedAdElement::IsRewardedAdReady() const
{
    return _rewardedAd && _rewardedAd->ad->CanShow();
}

bool AdMobManager::RewardedAdElement::ShowRewardedAd(const AdManager::RewardedCallback& callback)
{
    if (!HasAdUnitId(_rewardedAdUnitId, "AdMobManager --> ShowRewardedAd", "_rewardedAdUnitId"))
        return false;
    // A stored callback means that someone still waits for an outcome. Taking a second one would
    // overwrite the first, so the call is refused and the manager tries the next element.
    if (_rewardedAdCallback || !IsRewardedAdReady())
    {
        RequestRewardedAd();
        return false;
    }

    // Cleared for each showing, or the reward of the ad before would hide a cancellation of this
    // one.
    _isRewardedAdRewardEarned = false;
    // Copied only once the ad is sure to be tried. After a false the caller still has its callback
    // to offer elsewhere.
    _rewardedAdCallback = callback;
    HeldAd& held = *_rewardedAd;
    held.ad->Show({
        .closed = OnMainThread(held, [this] { OnClosed(); }),
        .failedToShow = OnMainThread(held, [this](const std::string& error) { OnFailedToShow(error); }),
        .paid = _parent->PaidHandler("Rewarded ad", _parent->RewardedAdPaid),
        .rewardEarned = OnMainThread(held, [this](double amount, const auto& type) { OnRewardEarned(amount, type); }),
    });
    // True means that the callback was taken, not that the ad has opened. A failure to open is
    // reported through the callback.
    return true;
}

void AdMobManager::RewardedAdElement::OnRewardEarned(double amount, const std::string& type)
{
    Log::Info("Rewarded ad granted a reward: {} {}", amount, type);
    // Tells the close timer that the caller has been answered.
    _isRewardedAdRewardEarned = true;
    Complete(_rewardedAdCallback, RewardedAdResult::Rewarded);
}

void AdMobManager::RewardedAdElement::OnClosed()
{
    Log::Info("HandleRewardedAdClosed() called");
    Log::Info("Rewarded Close 1 saniye bekleyecek...");
    // The ad is kept during the wait so that its reward report is still heard. If it closes at
    // 10.0 and the reward comes at 10.4, the caller gets Rewarded then, and the timer at 11.0 only
    // reloads. With no reward, the caller gets Cancelled at 11.0.
    RunAfter(*_parent, LATE_REWARD_WAIT, [this, closedAd = Handle<Tracked>(*_rewardedAd)] {
        // A failure reported meanwhile has replaced the ad, and whoever waits now waits for the next one.
        if (!closedAd)
            return;

        Log::Info("Rewarded ad full screen content closed. : {}", _isRewardedAdRewardEarned ? "True" : "False");
        // Drops the closed ad, so a reward reported after this point is not heard.
        Reload();
        if (!_isRewardedAdRewardEarned)
            Complete(_rewardedAdCallback, RewardedAdResult::Cancelled);
    });
}

void AdMobManager::RewardedAdElement::OnFailedToShow(const std::string& error)
{
    Log::Warning("Rewarded ad failed to open full screen content with error : {}", error);
    // Replacing the ad also empties the handle held by a close timer, which then does nothing.
    Reload();
    Complete(_rewardedAdCallback, RewardedAdResult::FailedToDisplay);
}
} // namespace Zelmorworks::ZelmorLibs::AdsManager::Core
