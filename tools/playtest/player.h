// What a player can do, and the passing of time, for an engine without a window. Positions are window pixels.
#pragma once

#include "engine/base/geometry.h"

#include <functional>
#include <string>

class Object;

namespace playtest
{
inline constexpr float FRAME_SECONDS = 1.0f / 60;

void RunFrames(int count);
void Wait(float seconds);
/// Runs frames until the condition holds, and tells whether it came to that in time.
bool WaitUntil(const std::function<bool()>& condition, float limitSeconds = 30);

/// The middle of the object's rectangle.
Vec2 PixelOf(const Object& object);

/// Press, a frame, release, a frame.
void Tap(Vec2 pixel);
void Tap(const Object& object);
void Drag(Vec2 from, Vec2 to, float seconds);
void TurnWheel(Vec2 pixel, float notches);
void Type(std::string text);
void PressBack();
void Pause();
void Resume();
} // namespace playtest
