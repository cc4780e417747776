#include "core/thread_dispatcher.h"

#include "engine/scene/scenes.h"

#include <mutex>
#include <queue>

namespace Zelmorworks::Utilities
{
namespace
{
std::mutex s_queueMutex;
std::queue<std::function<void()>> s_invokeQueue;

std::optional<std::function<void()>> TakeNext()
{
    const std::lock_guard lock(s_queueMutex);
    if (s_invokeQueue.empty())
        return std::nullopt;
    auto action = std::move(s_invokeQueue.front());
    s_invokeQueue.pop();
    return action;
}
} // namespace

void ThreadDispatcher::Init()
{
    const BuildScope scope;
    Scenes::KeptRoot().AddChild("ThreadDispatcher").Add<ThreadDispatcher>();
}

void ThreadDispatcher::AddAction(std::function<void()> action)
{
    const std::lock_guard lock(s_queueMutex);
    s_invokeQueue.push(std::move(action));
}

void ThreadDispatcher::OnCreate()
{
    if (s_instance)
    {
        Owner().Destroy();
        return;
    }
    s_instance = this;
    Owner().KeepAcrossScenes();
}

void ThreadDispatcher::OnUpdate()
{
    // Taken one at a time, so that an action may add more, and those behind one that throws are kept.
    while (const auto action = TakeNext())
        (*action)();
}
} // namespace Zelmorworks::Utilities
