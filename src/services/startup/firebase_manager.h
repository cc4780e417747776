// Checks that Firebase can run on this device, for its analytics and its crash reporting.
#pragma once

#include "engine/scene/component.h"

namespace Zelmor::Glinterra
{
class FirebaseManager final : public Component
{
public:
    /// Whether the default app is there: false until the check has succeeded.
    static bool FirebaseApp() { return static_cast<bool>(s_checked); }

    static inline Event<> Initialized;

private:
    void OnStart() override;

    static inline Handle<FirebaseManager> s_checked;
};
} // namespace Zelmor::Glinterra
