// A queue of actions that any thread may fill and that the main thread empties in every frame.
#pragma once

#include "engine/scene/component.h"

namespace Zelmorworks::Utilities
{
class ThreadDispatcher final : public Component
{
public:
    /// Creates the one dispatcher of the run. Actions added before wait for it.
    static void Init();
    /// Safe on any thread. Actions run in the order in which they were added.
    static void AddAction(std::function<void()> action);

private:
    void OnCreate() override;
    void OnUpdate() override;

    static inline Handle<ThreadDispatcher> s_instance;
};
} // namespace Zelmorworks::Utilities
