/*
 * Sends app events by way of the name overload of LogEvent, which keeps names in m_heldBack until
 * the SDK is initialised; FacebookController's signal then empties that list through SendHeldBack.
 */
#include "services/analytics/facebook_analytics_controller.h"

#include "platform/analytics/facebook_sdk.h"
#include "platform/services.h"
#include "services/startup/facebook_controller.h"

namespace Zelmor::Glinterra
{
void FacebookAnalyticsController::OnCreate()
{
    FacebookController::ActionOnFacebookInitialized.Subscribe(*this, &FacebookAnalyticsController::SendHeldBack);
}

void FacebookAnalyticsController::Init()
{
    eventDict = analyticsEvents.Prepare();
}

void FacebookAnalyticsController::LogEvent(AnalyticsEvent event)
{
    if (!platform::Use<platform::FacebookSdk>().IsInitialized())
        return;
    if (const std::string* name = FindPrepared(eventDict, event))
        LogEvent(*name);
}

void FacebookAnalyticsController::LogEvent(const std::string& name)
{
    auto& sdk = platform::Use<platform::FacebookSdk>();
    if (sdk.IsInitialized())
        sdk.LogAppEvent(name);
    else
        m_heldBack.push_back(name);
}

void FacebookAnalyticsController::SendHeldBack()
{
    // The list is emptied before the loop, so a name that LogEvent has to hold back again lands in
    // the new list, not in the one being walked.
    for (const std::string& name : std::exchange(m_heldBack, {}))
        LogEvent(name);
}
} // namespace Zelmor::Glinterra
