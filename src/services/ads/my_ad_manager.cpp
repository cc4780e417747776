/*
 * Asks for consent first and starts AdManager from the callback, handing it the game's settings,
 * interstitial policy and privacy choices. Requests to show an ad pass through to AdManager once
 * initRequested is set.
 */
#include "services/ads/my_ad_manager.h"

#include "engine/base/log.h"
#include "game/state/data.h"
#include "services/consent/gdpr_manager.h"
#include "services/remote_config/firebase_controller.h"

namespace Zelmorworks::ZelmorLibs::AdsManager::CustomizableScripts
{
using namespace Zelmor::Glinterra;
using GDPR::ZelmorGdprManager;

void MyAdManager::OnCreate()
{
    SingletonBehaviour::OnCreate();
    // A doomed instance stops here, before it can ask for consent or start the ads.
    if (IsDoomed())
        return;

    Owner().KeepAcrossScenes();
    Log::Info("MyAdManager Started...");
    // The consent answer may come after this object has gone, so the callback holds a handle and
    // checks it.
    ZelmorGdprManager::Instance().Init([self = Handle(*this)] {
        if (self)
            self->InitAds();
    });
}

// The level test is strict: with a start level of 5, interstitials are first allowed at level 6.
void MyAdManager::InitAds()
{
    // The remote values are read at every ask, so one that is fetched later takes effect at once.
    AdManager::Policy policy{
        .bannerPosition = AdManager::BannerPosition::BottomCenter,
        .bannerBackgroundColor = Color::White().WithAlpha(0),
        .shouldShowInterstitialGetter =
            [] { return Data::CurrentLevel() > FirebaseController::Instance()->InterstitialStartLevel(); },
        .interstitialShowIntervalGetter = [] { return FirebaseController::Instance()->InterstitialCap(); },
    };
    AdManager::Instance().Init(adManagerSettings, std::move(policy), ZelmorGdprManager::Privacy());
    // Means that Init was called on AdManager, not that an ad is ready.
    initRequested = true;

    // Later changes of consent are passed on, as the privacy given to Init was read only once.
    ZelmorGdprManager::ChoicesChanged.Subscribe(*this,
                                                [] { AdManager::Instance().SetPrivacy(ZelmorGdprManager::Privacy()); });
}

void MyAdManager::ShowBanner()
{
    if (initRequested)
        AdManager::Instance().ShowBanner();
}

void MyAdManager::ShowRewardedAd(Tracked& owner, AdManager::RewardedCallback onComplete)
{
    // onComplete is called without a test for emptiness, so callers must pass one that can be
    // called.
    if (!initRequested)
        return onComplete(AdManager::RewardedAdResult::NotInitialized);

    AdManager::Instance().ShowRewardedAd(
        [owner = Handle(owner), onComplete = std::move(onComplete)](AdManager::RewardedAdResult result) {
            if (owner)
                onComplete(result);
        });
}
} // namespace Zelmorworks::ZelmorLibs::AdsManager::CustomizableScripts
