// The Firebase Analytics service.
#pragma once

#include "platform/analytics/event_parameter.h"

namespace platform
{
class FirebaseAnalytics
{
public:
    virtual ~FirebaseAnalytics() = default;

    virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
};
} // namespace platform
