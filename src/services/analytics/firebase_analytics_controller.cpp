/*
 * Both overloads of LogEvent end in the static LogFirebaseParametricEvent, which needs no
 * controller, so other code can call it directly.
 */
#include "services/analytics/firebase_analytics_controller.h"

#include "engine/base/log.h"
#include "platform/analytics/firebase_analytics.h"
#include "platform/services.h"
#include "services/startup/firebase_manager.h"

namespace Zelmor::Glinterra
{
void FirebaseAnalyticsController::LogSimpleFirebaseEvent(const std::string& name)
{
    LogFirebaseParametricEvent(name, {});
}

void FirebaseAnalyticsController::LogFirebaseParametricEvent(const std::string& name,
                                                             const platform::EventParameters& parameters)
{
    platform::Use<platform::FirebaseAnalytics>().LogEvent(name, parameters);
}

void FirebaseAnalyticsController::Init()
{
    eventDict = analyticsEvents.Prepare();
}

void FirebaseAnalyticsController::LogEvent(AnalyticsEvent event)
{
    if (!FirebaseManager::FirebaseApp())
        return;
    // The names come from the table made in Init; an event that is not found there sends nothing.
    if (const std::string* name = FindPrepared(eventDict, event))
        LogSimpleFirebaseEvent(*name);
}

// This overload does not look at FirebaseApp, unlike the one by event.
void FirebaseAnalyticsController::LogEvent(const std::string& name)
{
    Log::Info("{}", name);
    LogSimpleFirebaseEvent(name);
}
} // namespace Zelmor::Glinterra
