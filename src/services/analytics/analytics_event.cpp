/*
 * Expands the one event list twice, into names and into an array, so the two cannot drift apart.
 */
#include "services/analytics/analytics_event.h"

namespace Zelmor::Glinterra
{
std::string EventName(AnalyticsEvent event)
{
    // c_banner_requested has no case, since its number would repeat a label.
    switch (event)
    {
#define EVENT(name, number)                                                                                            \
    case AnalyticsEvent::name:                                                                                         \
        return #name;
#include "services/analytics/analytics_event.inc"
#undef EVENT
    }
    // Reached by a number cast to the enum without a member.
    return std::to_string(static_cast<int>(event));
}

std::span<const AnalyticsEvent> AllAnalyticsEvents()
{
    static constexpr AnalyticsEvent ALL[] = {
#define EVENT(name, number) AnalyticsEvent::name,
#include "services/analytics/analytics_event.inc"
#undef EVENT
    };
    return ALL;
}
} // namespace Zelmor::Glinterra
