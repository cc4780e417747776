/*
 * Starts the AdMob SDK once and, when it is ready, requests a banner and an interstitial and makes
 * one element for each distinct rewarded id. Rewarded requests are offered to these elements in
 * list order until one takes the callback. The id list is built on first use and then kept.
 * Payment reports from the ad kinds share one handler that logs them and raises the matching
 * event.
 */
#include "services/ads/admob_manager.h"

#include "engine/base/log.h"
#include "platform/services.h"
#include "services/ads/admob_rewarded_ad_element.h"
#include "services/on_main_thread.h"

#include <algorithm>

namespace Zelmorworks::ZelmorLibs::AdsManager::Core
{
AdMobManager::AdMobManager() = default;
AdMobManager::~AdMobManager() = default;

platform::AdMobSdk& AdMobManager::Sdk()
{
    return platform::Use<platform::AdMobSdk>();
}

void AdMobManager::Init(platform::AdMobPosition bannerPosition, WantedAds wanted, platform::AdPrivacy privacy)
{
    if (_initializationState != InitState::NotInitialized)
        return;

    _initializationState = InitState::Initializing;
    _bannerViewPosition = bannerPosition;
    m_wanted = wanted;
    // The privacy choice is handed over before the SDK starts, so it is in place when the first
    // ads are requested.
    Sdk().SetPrivacy(privacy);
    Sdk().Initialize(OnMainThread(*this, [this] { OnSdkInitialized(); }));
}

void AdMobManager::OnSdkInitialized()
{
    _initializationState = InitState::Initialized;
    RequestBanner(_bannerViewPosition);
    RequestInterstitialAd();

    const std::vector<std::string>& adUnitIds = RewardedAdUnitIds();
    if (!adUnitIds.empty())
        Log::Info("Rewarded IDs Size : {}", adUnitIds.size());
    // The element is stored before it is started. Its heap address does not change when the vector
    // grows, which matters because its callbacks capture that address.
    for (const std::string& adUnitId : adUnitIds)
        _rewardedAdElements.emplace_back(std::make_unique<RewardedAdElement>())->InitRewardedElement(*this, adUnitId);

    // Raised last, so listeners find the first requests already made and the rewarded elements in
    // place.
    Initialized.Raise();
}

std::function<void(const platform::AdValue&)> AdMobManager::PaidHandler(const char* what,
                                                                        Event<platform::AdValue>& event)
{
    // Bound to the manager and not to the ad, so a payment reported after the ad was replaced
    // still counts. The text pointer and the event are not copied and must outlive the handler.
    return OnMainThread(*this, [what, &event](const platform::AdValue& value) {
        Log::Info("{} paid {} {}.", what, value.amount, value.currencyCode);
        event.Raise(value);
    });
}

const std::vector<std::string>& AdMobManager::RewardedAdUnitIds()
{
    auto& distinct = _tempAdMobRewardedAdUnitIds;
    if (_isAdMobRewardedAdUnitListCreated)
        return distinct;

    // An empty configuration is not remembered, so a later call reads the settings again.
    const std::vector<std::string> configured = AdManager::ADManagerSettings.AdMobRewardedAdUnitIds();
    if (configured.empty())
    {
        Log::Warning("AdMobRewardedAdUnitIds is EMPTY");
        return distinct;
    }

    // For example, "a", "", "a", "b" gives "a", "b", with warnings for indexes 1 and 2.
    for (std::size_t index = 0; index < configured.size(); ++index)
    {
        if (configured[index].empty())
            Log::Warning("adMobAndroidRewardedAdUnitIds {}. Element is EMPTY!!!", index);
        else if (std::ranges::find(distinct, configured[index]) != distinct.end())
            Log::Warning("adMobAndroidRewardedAdUnitIds {}. Element is used BEFORE!!!", index);
        else
            distinct.push_back(configured[index]);
    }
    _isAdMobRewardedAdUnitListCreated = true;
    if (distinct.empty())
        Log::Warning("_tempAdMobRewardedAdUnitIds is EMPTY or NULL");
    return distinct;
}

bool AdMobManager::IsRewardedReady() const
{
    return std::ranges::any_of(_rewardedAdElements, [](const auto& element) { return element->IsRewardedAdReady(); });
}

void AdMobManager::ShowRewardedAd(AdManager::RewardedCallback callback)
{
    // These branches only log. With no elements the loop below is skipped and the caller gets
    // NotLoaded.
    if (_initializationState != InitState::Initialized)
        Log::Info("ShowRewardedAd() --> {}!", NameOf(_initializationState));
    else if (_rewardedAdElements.empty())
        Log::Info("ShowRewardedAd() _rewardedAdElements is NULL or EMPTY!");

    // An element that returns false has not kept the callback, so it can go to the next one. That
    // leaves one holder to answer it.
    for (const auto& element : _rewardedAdElements)
        if (element->ShowRewardedAd(callback))
            return;
    Complete(callback, RewardedAdResult::NotLoaded);
}
} // namespace Zelmorworks::ZelmorLibs::AdsManager::Core
