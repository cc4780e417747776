/*
 * Asks Firebase whether its dependencies are available. On a yes it stores the handle before
 * raising Initialized, so handlers already find FirebaseApp() true; a no is only logged.
 */
#include "services/startup/firebase_manager.h"

#include "engine/base/log.h"
#include "platform/analytics/firebase_analytics.h"
#include "platform/services.h"

namespace Zelmor::Glinterra
{
void FirebaseManager::OnStart()
{
    platform::Use<platform::FirebaseAnalytics>().CheckDependencies().Then(*this, [this](bool isAvailable) {
        if (!isAvailable)
            return Log::Warning("Could not resolve all Firebase dependencies: UnavailableOther");
        s_checked = *this;
        Initialized.Raise();
    });
}
} // namespace Zelmor::Glinterra
