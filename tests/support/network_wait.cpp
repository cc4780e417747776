/*
 * Alternates game frames with short real sleeps, which leave the network threads time to work.
 */
#include "support/network_wait.h"

#include "playtest/player.h"

#include <chrono>
#include <thread>

bool RunFramesUntil(const std::function<bool()>& condition)
{
    using namespace std::chrono;
    // The condition comes before the deadline, so success in the last frame still counts.
    for (const auto deadline = steady_clock::now() + 30s; !condition(); std::this_thread::sleep_for(50us))
    {
        if (steady_clock::now() > deadline)
            return false;
        playtest::RunFrames(1);
    }
    return true;
}
