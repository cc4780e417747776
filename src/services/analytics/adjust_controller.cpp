/*
 * Hands the settings to Adjust at Init and turns each enum event into its prepared name before
 * tracking it.
 */
#include "services/analytics/adjust_controller.h"

#include "platform/services.h"

namespace Zelmor::Glinterra
{
void AdjustController::Init()
{
    // Until this is filled, LogEvent with an enum value finds no token, and so warns and sends
    // nothing.
    eventDict = analyticsEvents.Prepare();
    platform::Use<platform::AdjustSdk>().Start({
        .appToken = appToken,
        .environment = environment,
        .allowSuppressedLogging = logLevel == platform::AdjustLogLevel::Suppress,
        .logLevel = logLevel,
        .sendInBackground = sendInBackground,
        .preinstallTracking = true,
    });
}

void AdjustController::LogEvent(AnalyticsEvent event)
{
    if (const std::string* token = FindPrepared(eventDict, event))
        LogEvent(*token);
}

void AdjustController::LogEvent(const std::string& name)
{
    platform::Use<platform::AdjustSdk>().TrackEvent(name);
}
} // namespace Zelmor::Glinterra
