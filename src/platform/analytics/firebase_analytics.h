// The Firebase Analytics service.
#pragma once

#include "engine/time/async.h"
#include "platform/analytics/event_parameter.h"

namespace platform
{
class FirebaseAnalytics
{
public:
    virtual ~FirebaseAnalytics() = default;

    /// Tells whether the device has all that Firebase needs.
    virtual Async<bool> CheckDependencies() = 0;
    virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
};
} // namespace platform
