// Light and motion that need no behaviour behind them. None of it is a tween, so it survives Tweens::KillAll.
#pragma once

#include "scenes/kit/theme.h"

class Image;
class Object;

namespace kit
{
/// Pops the object in whenever the nearest canvas, on it or above it, is shown. It runs while game time stands still.
Object& PopIn(Object& object);

// Each of these adds an Animator, so an object takes one of them. Use them sparingly: a screen on which nothing moves
// is not drawn again.
Object& Pulse(Object& object, float scale = 1.06f, float seconds = 1.2f);
Object& Spin(Object& object, float secondsPerTurn = 16);
/// Around the position that it has now.
Object& Bob(Object& object, float height = 10, float seconds = 1.6f);
/// A short shake, then a rest: "tap me".
Object& Wiggle(Object& object, float seconds = 2.4f);

/// A soft round light. Add it before what it should be behind.
Image& Glow(Object& parent, float size, Color color = Colors::GOLD);
/// A slowly turning sunburst.
Image& Rays(Object& parent, float size, Color color = Colors::SKYLIGHT);
/// Little stars that twinkle over the parent's rectangle.
Object& Sparkles(Object& parent, int count = 6);
/// Rains over the parent's rectangle for as long as it is on screen.
Object& Confetti(Object& parent);
} // namespace kit
