// Which ad networks are used, with their keys and ad unit ids.
#pragma once

#include <string>
#include <vector>

namespace Zelmorworks::ZelmorLibs::AdsManager::Core
{
// Plain data that AdMobManager reads through the static AdManager::ADManagerSettings at the time
// it needs an id. Its rewarded list is the exception: it is copied once and kept.
struct AdManagerSettings
{
    // AdMob's published sample units.
    static constexpr auto AdMobBannerAdTestID = "ca-app-pub-3940256099942544/6300978111";
    static constexpr auto AdMobInterstitialAdTestID = "ca-app-pub-3940256099942544/1033173712";
    static constexpr auto AdMobRewardedAdTestID = "ca-app-pub-3940256099942544/5224354917";

    // With both switches off, the facade answers an interstitial with false and a rewarded ad with
    // FailedToDisplay.
    bool _isUseMaxAndroid = true;
    bool _isUseAdMobAndroid = true;

    std::string _maxSDKKey;
    std::string _maxAndroidBannerAdUnitId;
    std::string _maxAndroidInterstitialAdUnitId;
    std::string _maxAndroidRewardedAdUnitId;

    // Set this before AdMob starts. Banner and interstitial ids follow a later change at the next
    // lookup, but rewarded ids already taken do not.
    bool _isAdMobTestModeActive = false;
    std::string _adMobAndroidBannerAdUnitId;
    std::string _adMobAndroidInterstitialAdUnitId;
    // The order matters: a rewarded ad is looked for from the first id to the last. Empty and
    // repeated entries are skipped with a warning.
    std::vector<std::string> _adMobAndroidRewardedAdUnitIds;

    bool _isAmazonTestModeActive = false;
    std::string _amazonAndroidAppId;
    std::string _amazonAndroidBannerSlotId;
    std::string _amazonAndroidVideoInterstitialSlotId;
    std::string _amazonAndroidRewardedVideoSlotId;

    bool IsUseMax() const { return _isUseMaxAndroid; }
    bool IsUseAdMob() const { return _isUseAdMobAndroid; }

    // The MAX and Amazon getters return references into this object, so they must not outlive it.
    // The AdMob ones return copies.
    const std::string& MaxSDKKey() const { return _maxSDKKey; }
    const std::string& MaxBannerAdUnitId() const { return _maxAndroidBannerAdUnitId; }
    const std::string& MaxInterstitialAdUnitId() const { return _maxAndroidInterstitialAdUnitId; }
    const std::string& MaxRewardedAdUnitId() const { return _maxAndroidRewardedAdUnitId; }

    /// In test mode these three give the sample units.
    std::string AdMobBannerAdUnitId() const;
    std::string AdMobInterstitialAdUnitId() const;
    std::vector<std::string> AdMobRewardedAdUnitIds() const;

    bool IsAmazonTestModeActive() const { return _isAmazonTestModeActive; }
    const std::string& AmazonAppId() const { return _amazonAndroidAppId; }
    const std::string& AmazonBannerSlotId() const { return _amazonAndroidBannerSlotId; }
    const std::string& AmazonVideoInterstitialSlotId() const { return _amazonAndroidVideoInterstitialSlotId; }
    const std::string& AmazonRewardedVideoSlotId() const { return _amazonAndroidRewardedVideoSlotId; }
};
} // namespace Zelmorworks::ZelmorLibs::AdsManager::Core
