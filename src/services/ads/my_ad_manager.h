// The game's ad policy: it starts the ads once consent allows, says when interstitials may show, and pays rewards.
#pragma once

#include "core/singleton_behaviour.h"
#include "services/ads/ad_manager.h"
#include "services/ads/reward_type.h"

namespace Zelmorworks::ZelmorLibs::AdsManager::CustomizableScripts
{
class MyAdManager final : public SingletonBehaviour<MyAdManager>
{
public:
    static constexpr int REWARD_GEM_COUNT = 3;
    static constexpr int REWARD_EXTRA_TIME = 60;

    /// A request that comes before the ads have been started is dropped.
    void ShowBanner();
    /// Calls back once with the outcome, perhaps within this call, unless `owner` has gone by then.
    void ShowRewardedAd(Tracked& owner, Core::AdManager::RewardedCallback onComplete);

    /// A reward that needs a level and finds none is logged and skipped.
    static void RewardUser(RewardType type);

    Core::AdManagerSettings adManagerSettings;

private:
    void OnCreate() override;
    void InitAds();

    bool initRequested = false;
};
} // namespace Zelmorworks::ZelmorLibs::AdsManager::CustomizableScripts

namespace Zelmor::Glinterra
{
using Zelmorworks::ZelmorLibs::AdsManager::CustomizableScripts::MyAdManager;
} // namespace Zelmor::Glinterra
