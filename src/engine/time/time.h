// The game clock and the wall clock. Main thread only.
#pragma once

#include <cstdint>

namespace Time
{
inline constexpr float FIXED_DELTA = 0.02f;

/// This frame's step of game time: scaled, and 0 while the app is paused or a Hold lives.
float Delta();
float UnscaledDelta();
/// Seconds since the start.
double Now();
double UnscaledNow();
std::uint64_t Frame();

float Scale();
void SetScale(float scale);

/// Game time stands still while one of these lives, whatever the scale.
class Hold
{
public:
    Hold();
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    ~Hold();
};
} // namespace Time

namespace WallClock
{
/// Seconds since 1970-01-01 00:00 UTC.
double Now();
/// The same, with the fraction cut off.
std::int64_t UnixSeconds();
} // namespace WallClock
