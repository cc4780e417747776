// Starts Adjust and passes the game's events to it, each name as an event token.
#pragma once

#include "engine/scene/component.h"
#include "platform/analytics/adjust_sdk.h"
#include "services/analytics/analytics_controller.h"

namespace Zelmor::Glinterra
{
class AdjustController final : public Component, public IAnalyticsController
{
public:
    void Init() override;
    void LogEvent(AnalyticsEvent event) override;
    void LogEvent(const std::string& name) override;

    std::string appToken;
    platform::AdjustLogLevel logLevel = platform::AdjustLogLevel::Info;
    platform::AdjustEnvironment environment = platform::AdjustEnvironment::Sandbox;
    bool sendInBackground = false;
    AnalyticsEvents analyticsEvents = AnalyticsEvents::All();

private:
    PreparedEvents eventDict;
};
} // namespace Zelmor::Glinterra
