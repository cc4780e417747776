// What the adapters of the ad networks have in common.
#pragma once

#include "services/ads/ad_manager.h"

namespace Zelmorworks::ZelmorLibs::AdsManager::Core
{
using InitState = AdManager::InitState;
using LoadState = AdManager::LoadState;
using RewardedAdResult = AdManager::RewardedAdResult;

/// Rewarded ads are always wanted.
struct WantedAds
{
    bool banner = true;
    bool interstitial = true;
};

/// The wait after a failed load doubles with each failure in a row, up to a limit.
class RetryLadder
{
public:
    explicit RetryLadder(int doublings) : m_doublings(doublings) {}

    /// Counts a failure and gives the seconds to wait.
    float NextDelay();
    void Reset() { m_failures = 0; }

private:
    int m_doublings;
    int m_failures = 0;
};

std::string_view NameOf(InitState state);

/// Tells whether there is an id, and logs that `where` found `what` empty when there is none.
bool HasAdUnitId(const std::string& adUnitId, std::string_view where, std::string_view what);

/// In real time, so that it also runs while the game stands still.
void RunAfter(Component& owner, float seconds, std::function<void()> action);

/// Calls a waiting callback, if there is one. It is dropped first, so it may ask for the next ad.
template <typename Result>
void Complete(std::function<void(Result)>& waiting, Result result)
{
    if (const auto callback = std::exchange(waiting, nullptr))
        callback(result);
}

/// Raises `target`, which belongs to `owner`, whenever `source` is raised.
template <typename... Args>
void Forward(Event<Args...>& source, Tracked& owner, Event<Args...>& target)
{
    source.Subscribe(owner, [&target](const Args&... args) { target.Raise(args...); });
}
} // namespace Zelmorworks::ZelmorLibs::AdsManager::Core
