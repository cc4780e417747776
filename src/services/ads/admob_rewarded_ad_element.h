// Keeps the rewarded ad of one AdMob ad unit loaded.
#pragma once

#include "services/ads/admob_manager.h"

namespace Zelmorworks::ZelmorLibs::AdsManager::Core
{
class AdMobManager::RewardedAdElement final : public Tracked
{
public:
    /// Starts the first load.
    void InitRewardedElement(AdMobManager& parent, std::string adUnitId);

    void RequestRewardedAd();
    void DestroyRewardedAd();
    bool IsRewardedAdReady() const;
    /// Tells whether it is showing an ad, and so will call back.
    bool ShowRewardedAd(const AdManager::RewardedCallback& callback);

private:
    static constexpr int RETRY_DOUBLINGS = 6;

    void Reload();
    void OnLoadResult(std::shared_ptr<platform::AdMobFullScreenAd> ad, const std::string& response);
    void OnRewardEarned(double amount, const std::string& type);
    void OnClosed();
    void OnFailedToShow(const std::string& error);

    Handle<AdMobManager> _parent;
    std::string _rewardedAdUnitId;
    LoadState _rewardedLoadState = LoadState::NotLoaded;
    std::optional<HeldAd> _rewardedAd;
    RetryLadder _retryAttemptRewardedAd{RETRY_DOUBLINGS};
    AdManager::RewardedCallback _rewardedAdCallback;
    bool _isRewardedAdRewardEarned = false;
};
} // namespace Zelmorworks::ZelmorLibs::AdsManager::Core
