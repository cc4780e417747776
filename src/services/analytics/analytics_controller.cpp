/*
 * Builds the list of events, turns it into a lookup table of names, and searches that table.
 */
#include "services/analytics/analytics_controller.h"

#include "engine/base/log.h"

namespace Zelmor::Glinterra
{
AnalyticsEvents AnalyticsEvents::All()
{
    AnalyticsEvents all;
    for (const AnalyticsEvent event : AllAnalyticsEvents())
        all.eventInfos.push_back({event});
    return all;
}

PreparedEvents AnalyticsEvents::Prepare() const
{
    PreparedEvents prepared;
    // emplace keeps the first entry, so an event listed twice does no harm.
    for (const EventInfo& info : eventInfos)
        prepared.emplace(info.analyticsEvent, EventName(info.analyticsEvent));
    return prepared;
}

// The pointer leads into the caller's map and is valid only while that entry exists.
const std::string* FindPrepared(const PreparedEvents& prepared, AnalyticsEvent event)
{
    if (const auto found = prepared.find(event); found != prepared.end())
        return &found->second;
    Log::Warning("The analytics event {} was not prepared", EventName(event));
    return nullptr;
}
} // namespace Zelmor::Glinterra
