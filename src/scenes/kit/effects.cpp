/*
 * Adds looping motion, lights and particles to objects. The loops go through Repeat, which plays
 * one track of keyframes as an Animator's idle motion, while the lights go through Light and
 * float, so that they take no room in a layout.
 */
#include "scenes/kit/effects.h"

#include "engine/motion/animator.h"
#include "engine/ui/image.h"
#include "scenes/kit/parts/confetti_rain.h"
#include "scenes/kit/parts/pop_in_motion.h"
#include "scenes/kit/pictures.h"

#include <cmath>

namespace kit
{
namespace
{
// The last key's time is the length of the loop. First and last key must look the same, or the
// motion jumps at each restart.
Object& Repeat(Object& object, Channel channel, std::vector<Keyframe> keys)
{
    object.Add<Animator>().SetIdle({.tracks = {{channel, std::move(keys)}}, .loop = true});
    return object;
}

/// Soft shapes lose nothing at a low resolution, and they are large.
Image& Light(Object& parent, Picture picture, float size, Color color, float rasterScale)
{
    Image& image = Art(parent, picture, size);
    image.SetTint(color);
    image.Owner().SetFloating(true).SetRasterScale(rasterScale);
    return image;
}

/// The fraction of a multiple of an irrational step: spread evenly, yet without a pattern.
float Scatter(int index, float step)
{
    // With step 0.7549, index 1 gives 0.9549 and index 2 gives 1.7098, so 0.7098. The same index
    // always gives the same value, and index 0 gives 0.2 for any step.
    return std::fmod(0.2f + static_cast<float>(index) * step, 1.0f);
}
} // namespace

Object& PopIn(Object& object)
{
    object.Add<PopInMotion>();
    return object;
}

Object& Pulse(Object& object, float scale, float seconds)
{
    return Repeat(object, Channel::Scale, {{0, 1}, {seconds / 2, scale}, {seconds, 1}});
}

Object& Spin(Object& object, float secondsPerTurn)
{
    // A full turn looks like none, so the restart doesn't show. Linear keeps the speed even across
    // it.
    return Repeat(object, Channel::Rotation, {{0, 0}, {secondsPerTurn, -360, Ease::Linear}});
}

Object& Bob(Object& object, float height, float seconds)
{
    // The keys hold absolute heights, so place the object before this call.
    const float y = object.Position().y;
    return Repeat(object, Channel::Y, {{0, y}, {seconds / 2, y + height}, {seconds, y}});
}

Object& Wiggle(Object& object, float seconds)
{
    // The shake ends at 0.55 s, so `seconds` must be longer; the default leaves 1.85 s of rest.
    return Repeat(object, Channel::Rotation, {{0, 0}, {0.1f, 9}, {0.25f, -9}, {0.4f, 6}, {0.55f, 0}, {seconds, 0}});
}

Image& Glow(Object& parent, float size, Color color)
{
    return Light(parent, Picture("ui/glow"), size, color, 0.25f);
}

Image& Rays(Object& parent, float size, Color color)
{
    Image& rays = Light(parent, Picture("ui/rays"), size, color, 0.5f);
    Spin(rays.Owner(), 30);
    return rays;
}

Object& Sparkles(Object& parent, int count)
{
    Object& field = parent.AddChild("Sparkles").SetFloating(true).Stretch();
    for (int i = 0; i < count; ++i)
    {
        const Vec2 place{Scatter(i, 0.7549f), Scatter(i, 0.5698f)};
        Object& sparkle = Art(field, Picture("ui/sparkle"), 24 + 22 * Scatter(i, 0.618f)).Owner();
        // Below 1.4, so a star is gone before the loop ends at 2.3 s. Star 0 starts at 0.28 s, is
        // largest at 0.68 s and vanishes at 1.18 s.
        const float start = 1.4f * Scatter(i, 0.4142f);
        Repeat(sparkle.SetAnchors(place, place).SetScale(0), Channel::Scale,
               {{0, 0}, {start, 0}, {start + 0.4f, 1}, {start + 0.9f, 0}, {2.3f, 0}});
    }
    return field;
}

Object& Confetti(Object& parent)
{
    return parent.AddChild("Confetti").SetFloating(true).Stretch().Add<ConfettiRain>().Owner();
}
} // namespace kit
