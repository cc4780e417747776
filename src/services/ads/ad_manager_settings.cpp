/*
 * Picks between AdMob's sample units and the configured ids at the moment of the call, by the test
 * mode flag.
 */
#include "services/ads/ad_manager_settings.h"

namespace Zelmorworks::ZelmorLibs::AdsManager::Core
{
std::string AdManagerSettings::AdMobBannerAdUnitId() const
{
    return _isAdMobTestModeActive ? AdMobBannerAdTestID : _adMobAndroidBannerAdUnitId;
}

std::string AdManagerSettings::AdMobInterstitialAdUnitId() const
{
    return _isAdMobTestModeActive ? AdMobInterstitialAdTestID : _adMobAndroidInterstitialAdUnitId;
}

std::vector<std::string> AdManagerSettings::AdMobRewardedAdUnitIds() const
{
    // One sample id stands in for the whole configured list, however long that is.
    if (_isAdMobTestModeActive)
        return {AdMobRewardedAdTestID};
    return _adMobAndroidRewardedAdUnitIds;
}
} // namespace Zelmorworks::ZelmorLibs::AdsManager::Core
