#include "services/startup/firebase_manager.h"

#include "engine/base/log.h"
#include "platform/remote_config/remote_config.h"
#include "platform/services.h"

namespace Zelmor::Glinterra
{
void FirebaseManager::OnStart()
{
    using Status = platform::RemoteConfig::DependencyStatus;
    platform::Use<platform::RemoteConfig>().CheckDependencies().Then(*this, [this](Status status) {
        if (status != Status::Available)
            return Log::Warning("Could not resolve all Firebase dependencies: UnavailableOther");
        s_checked = *this;
        Initialized.Raise();
    });
}
} // namespace Zelmor::Glinterra
