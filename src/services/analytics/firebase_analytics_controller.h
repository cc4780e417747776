// Passes the game's events to Firebase Analytics, and offers the way there for events that no other service gets.
#pragma once

#include "engine/scene/component.h"
#include "platform/analytics/event_parameter.h"
#include "services/analytics/analytics_controller.h"

namespace Zelmor::Glinterra
{
class FirebaseAnalyticsController final : public Component, public IAnalyticsController
{
public:
    static void LogSimpleFirebaseEvent(const std::string& name);
    static void LogFirebaseParametricEvent(const std::string& name, const platform::EventParameters& parameters);

    void Init() override;
    /// Dropped until Firebase's dependency check has succeeded.
    void LogEvent(AnalyticsEvent event) override;
    void LogEvent(const std::string& name) override;

    AnalyticsEvents analyticsEvents = AnalyticsEvents::All();

private:
    PreparedEvents eventDict;
};
} // namespace Zelmor::Glinterra
