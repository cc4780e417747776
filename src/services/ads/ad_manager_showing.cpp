/*
 * Decides which network answers a request to show an ad and whether the game's policy lets it
 * through. MAX is asked first, and AdMob gets its turn when MAX is absent or could not show.
 * Banner calls record a wish as well as a result, so that the load handlers can fulfil the wish
 * later. Interstitials also keep a minimum time apart, while rewarded ads have no policy check
 * here. The async variants wrap the callback ones.
 */
#include "services/ads/ad_manager.h"

#include "engine/time/time.h"
#include "services/ads/admob_manager.h"
#include "services/ads/max_ad_manager.h"

namespace Zelmorworks::ZelmorLibs::AdsManager::Core
{
void AdManager::ShowBanner()
{
    // A repeated call does nothing while the wish stands, even if no banner is up yet. HideBanner
    // clears both flags and so makes a new call effective.
    if (!Allows(m_policy.shouldLoadBannerViewGetter) || !Allows(m_policy.shouldShowBannerViewGetter) ||
        m_isBannerViewVisible || m_shouldDisplayBannerView)
        return;

    // This stays true when both attempts below fail. The handlers for a loaded banner read it to
    // decide whether to show the late arrival.
    m_shouldDisplayBannerView = true;
    // AdMob is tried only if MAX is absent or returns false, so two banners are not asked for at
    // once.
    m_isBannerViewVisible =
        (_maxAdManager && _maxAdManager->TryShowBanner()) || (_adMobManager && _adMobManager->TryShowBannerView());
}

void AdManager::HideBanner()
{
    if (_maxAdManager)
        _maxAdManager->HideBanner();
    if (_adMobManager)
        _adMobManager->HideBannerView();
    m_isBannerViewVisible = false;
    m_shouldDisplayBannerView = false;
    BannerAdHidden.Raise();
}

void AdManager::OnMaxBannerAdLoaded()
{
    if (!m_shouldDisplayBannerView)
        return;

    // A MAX banner that arrives late takes the place of an AdMob banner already on screen.
    if (!_maxAdManager->IsBannerAdVisible())
        _maxAdManager->TryShowBanner();
    if (_adMobManager && _adMobManager->IsBannerViewVisible())
        _adMobManager->HideBannerView();
}

void AdManager::OnMaxBannerAdShown()
{
    if (_adMobManager)
        _adMobManager->HideBannerView();
}

void AdManager::OnAdMobBannerAdLoaded()
{
    // An AdMob banner only fills the gap: it stays hidden while MAX has one on screen.
    const bool isMaxVisible = _maxAdManager && _maxAdManager->IsBannerAdVisible();
    if (m_shouldDisplayBannerView && !isMaxVisible && !_adMobManager->IsBannerViewVisible())
        _adMobManager->TryShowBannerView();
}

bool AdManager::ShouldShowInterstitial() const
{
    if (!Allows(m_policy.shouldLoadInterstitialGetter) || !Allows(m_policy.shouldShowInterstitialGetter))
        return false;
    // Without an interval, or before the first recorded time, there is nothing to wait for.
    if (!m_policy.interstitialShowIntervalGetter || !_lastInterstitialShownTime)
        return true;

    // The subtraction is done in double and only the small difference is narrowed. With an
    // interval of 30 and a last time of 100, a call at 129.5 gives 29.5 and is refused, and one at
    // 130 passes.
    const auto elapsed = static_cast<float>(Time::UnscaledNow() - *_lastInterstitialShownTime);
    return elapsed >= static_cast<float>(m_policy.interstitialShowIntervalGetter());
}

bool AdManager::IsInterstitialAdReady() const
{
    return ShouldShowInterstitial() && ((_maxAdManager && _maxAdManager->IsInterstitialReady()) ||
                                        (_adMobManager && _adMobManager->IsInterstitialReady()));
}

void AdManager::ShowInterstitial(InterstitialCallback callback)
{
    if (!ShouldShowInterstitial())
        return Complete(callback, false);
    if (!_maxAdManager)
        return ShowAdMobInterstitial(std::move(callback));

    _maxAdManager->ShowInterstitial([this, callback = std::move(callback)](bool shown) mutable {
        // Only a false from MAX leads on to AdMob, and the policy is not asked a second time.
        if (shown)
            Complete(callback, true);
        else
            ShowAdMobInterstitial(std::move(callback));
    });
}

void AdManager::ShowAdMobInterstitial(InterstitialCallback callback)
{
    if (!_adMobManager)
        return Complete(callback, false);

    _adMobManager->ShowInterstitial([this, callback = std::move(callback)](bool shown) mutable {
        // AdMob reports true when the ad closes, so the interval runs from the close. It is
        // restarted before the caller hears, so a request made inside the callback already meets
        // the new time.
        if (shown)
            OnInterstitialAdClosed();
        Complete(callback, shown);
    });
}

Async<bool> AdManager::ShowInterstitialAsync()
{
    const Promise<bool> outcome;
    ShowInterstitial([outcome](bool shown) { outcome.Resolve(shown); });
    return outcome.Result();
}

void AdManager::OnInterstitialAdClosed()
{
    ResetInterstitialShownTime();
    InterstitialAdClosed.Raise();
}

void AdManager::ResetInterstitialShownTime()
{
    _lastInterstitialShownTime = Time::UnscaledNow();
}

bool AdManager::IsRewardedAdReady() const
{
    return (_maxAdManager && _maxAdManager->IsRewardedReady()) || (_adMobManager && _adMobManager->IsRewardedReady());
}

void AdManager::ShowRewardedAd(RewardedCallback onComplete)
{
    if (_maxAdManager)
    {
        _maxAdManager->ShowRewardedAd([this, onComplete = std::move(onComplete)](RewardedAdResult result) mutable {
            // Rewarded and Cancelled mean the player has had an ad, so no second one follows. If
            // MAX says NotLoaded and AdMob then says Rewarded, the caller hears only Rewarded.
            // Without AdMob, the MAX result is passed on as it is.
            if (result == RewardedAdResult::Rewarded || result == RewardedAdResult::Cancelled || !_adMobManager)
                Complete(onComplete, result);
            else
                _adMobManager->ShowRewardedAd(std::move(onComplete));
        });
    }
    else if (_adMobManager)
    {
        _adMobManager->ShowRewardedAd(std::move(onComplete));
    }
    else
    {
        Complete(onComplete, RewardedAdResult::FailedToDisplay);
    }
}

Async<AdManager::RewardedAdResult> AdManager::ShowRewardedAdAsync()
{
    const Promise<RewardedAdResult> outcome;
    ShowRewardedAd([outcome](RewardedAdResult result) { outcome.Resolve(result); });
    return outcome.Result();
}
} // namespace Zelmorworks::ZelmorLibs::AdsManager::Core
