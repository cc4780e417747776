/*
 * Runs game time and real time side by side. Advance moves both on, and TakeFixedStep lets fixed
 * steps catch up with game time; the functions below work on the current engine's clock.
 */
#include "engine/time/clock.h"

#include "engine/engine.h"
#include "engine/time/time.h"

#include <cmath>

void Clock::Advance(float realSeconds)
{
    ++frame;
    unscaledDelta = realSeconds;
    // At scale 0.5, 0.02 real seconds give 0.01 of game time.
    delta = paused || holds > 0 ? 0 : realSeconds * scale;
    unscaledNow += unscaledDelta;
    now += delta;
}

bool Clock::TakeFixedStep()
{
    // Two and a half steps of backlog give true twice; the half stays for later.
    if (fixedNow + Time::FIXED_DELTA > now)
        return false;
    fixedNow += Time::FIXED_DELTA;
    return true;
}

namespace Time
{
float Delta()
{
    return Engine::Current().clock.delta;
}

float UnscaledDelta()
{
    return Engine::Current().clock.unscaledDelta;
}

double Now()
{
    return Engine::Current().clock.now;
}

double UnscaledNow()
{
    return Engine::Current().clock.unscaledNow;
}

std::uint64_t Frame()
{
    return Engine::Current().clock.frame;
}

float Scale()
{
    return Engine::Current().clock.scale;
}

void SetScale(float scale)
{
    Engine::Current().clock.scale = scale;
}

Hold::Hold()
{
    // Counted, so overlapping holds keep time still until the last one ends.
    ++Engine::Current().clock.holds;
}

Hold::~Hold()
{
    // A hold may outlive the engine.
    if (Engine::Exists())
        --Engine::Current().clock.holds;
}
} // namespace Time

double WallClock::Now()
{
    return Engine::Current().clock.wallClock();
}

std::int64_t WallClock::UnixSeconds()
{
    return static_cast<std::int64_t>(std::floor(Now()));
}
