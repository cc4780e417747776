#include "engine/time/async.h"

#include <chrono>
#include <thread>

namespace
{
// An atomic has no destructor, so a thread that outlives main can still count itself out.
std::atomic<int> backgroundThreads = 0;
} // namespace

void StartBackgroundThread(std::function<void()> work)
{
    ++backgroundThreads;
    std::thread([work = std::move(work)]() mutable {
        work();
        work = nullptr;
        --backgroundThreads;
    }).detach();
}

bool WaitForBackgroundThreads(float seconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (backgroundThreads > 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return backgroundThreads == 0;
}
