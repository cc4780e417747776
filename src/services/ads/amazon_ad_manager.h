// The place of Amazon's bidding beside MAX. The game takes no bids from there.
#pragma once

#include "services/ads/ad_adapter.h"

namespace Zelmorworks::ZelmorLibs::AdsManager::Core
{
class AmazonAdManager final : public Component
{
public:
    /// Tells whether bidding has started, which it never has.
    Async<bool> Init(WantedAds) { return Resolved(false); }
};
} // namespace Zelmorworks::ZelmorLibs::AdsManager::Core
