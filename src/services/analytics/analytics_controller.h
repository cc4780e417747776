// What the analytics fan-out asks of each service, and the events that a service prepares.
#pragma once

#include "services/analytics/analytics_event.h"

#include <map>
#include <vector>

namespace Zelmor::Glinterra
{
class IAnalyticsController
{
public:
    virtual ~IAnalyticsController() = default;

    virtual void Init() = 0;
    /// Only for an event that was prepared by Init.
    virtual void LogEvent(AnalyticsEvent event) = 0;
    virtual void LogEvent(const std::string& name) = 0;
};

using PreparedEvents = std::map<AnalyticsEvent, std::string>;

struct AnalyticsEvents
{
    struct EventInfo
    {
        AnalyticsEvent analyticsEvent;
    };

    static AnalyticsEvents All();

    PreparedEvents Prepare() const;

    std::vector<EventInfo> eventInfos;
};

/// The event's name; null, with a warning, when it was not prepared.
const std::string* FindPrepared(const PreparedEvents& prepared, AnalyticsEvent event);
} // namespace Zelmor::Glinterra
