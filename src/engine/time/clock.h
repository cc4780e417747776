// The state behind Time and WallClock.
#pragma once

#include <cstdint>
#include <functional>

struct Clock
{
    void Advance(float realSeconds);
    /// Whether game time has gathered another fixed step, which is then used up.
    bool TakeFixedStep();

    std::function<double()> wallClock;
    float scale = 1;
    int holds = 0;
    bool paused = false;

    std::uint64_t frame = 0;
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double unscaledNow = 0;
    double fixedNow = 0;
};
