// The tracking-consent step, which only iOS asks for. Everywhere else it is over at once.
#pragma once

#include "core/singleton_behaviour.h"

namespace Zelmor::Glinterra
{
class IOS14Support final : public SingletonBehaviour<IOS14Support>
{
public:
    static Routine Init() { co_return; }
    /// Whether the system's tracking question must be shown.
    static bool CheckAttVisibility() { return false; }

private:
    void OnCreate() override
    {
        SingletonBehaviour::OnCreate();
        if (!IsDoomed())
            Owner().KeepAcrossScenes();
    }
};
} // namespace Zelmor::Glinterra
