/*
 * Holds small helpers for the ad adapters: retry delays, state names for logs, a check for missing
 * ids, and delayed actions that run on unscaled time.
 */
#include "services/ads/ad_adapter.h"

#include "core/sequences/sequence_scheduler.h"
#include "engine/base/log.h"

#include <algorithm>

namespace Zelmorworks::ZelmorLibs::AdsManager::Core
{
float RetryLadder::NextDelay()
{
    // With a limit of 6 the waits are 2, 4, 8, 16, 32 and 64 seconds, then 64 each time until
    // Reset.
    m_failures = std::min(m_failures + 1, m_doublings);
    return static_cast<float>(1 << m_failures);
}

std::string_view NameOf(InitState state)
{
    constexpr std::string_view NAMES[] = {"NotInitialized", "Initializing", "Initialized"};
    // Indexed by the enum's value, so the names must keep its order.
    return NAMES[static_cast<int>(state)];
}

bool HasAdUnitId(const std::string& adUnitId, std::string_view where, std::string_view what)
{
    if (adUnitId.empty())
        Log::Info("{}() --> {} is : !", where, what);
    return !adUnitId.empty();
}

void RunAfter(Component& owner, float seconds, std::function<void()> action)
{
    using namespace Zelmorworks::Utilities;
    const auto& realTime = TimeHelper::UnscaledDeltaTimeFunc();
    SequenceSchedulerExtensions::StartSequence(
        SequenceScheduler::RunDelayedSequence(seconds, std::move(action), {}, realTime), owner);
}
} // namespace Zelmorworks::ZelmorLibs::AdsManager::Core
