// Passes the game's events to Facebook as app events.
#pragma once

#include "engine/scene/component.h"
#include "services/analytics/analytics_controller.h"

namespace Zelmor::Glinterra
{
class FacebookAnalyticsController final : public Component, public IAnalyticsController
{
public:
    void Init() override;
    /// Dropped while the SDK is not initialised.
    void LogEvent(AnalyticsEvent event) override;
    /// Held back until the SDK is initialised.
    void LogEvent(const std::string& name) override;

    AnalyticsEvents analyticsEvents = AnalyticsEvents::All();

private:
    void OnCreate() override;
    void SendHeldBack();

    PreparedEvents eventDict;
    std::vector<std::string> m_heldBack;
};
} // namespace Zelmor::Glinterra
