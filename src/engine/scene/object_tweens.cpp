/*
 * Turns property changes into tweens by giving Tweens::Start a function that, once called, notes
 * the starting value and returns the step for each progress. The steps write through the object's
 * own setters, so a tweened change has the same effects as a direct one.
 */
#include "engine/scene/object.h"

#include <cmath>
#include <numbers>

namespace
{
template <typename T>
Tween TweenProperty(Object& object, T (Object::*get)() const, Object& (Object::*set)(T), T to, float seconds)
{
    return Tweens::Start(object, seconds, [&object, get, set, to] {
        // The starting value is read when this function is called, not when the tween is
        // requested. At progress 1 the target itself is written, free of rounding.
        return [&object, set, from = (object.*get)(), to](float progress) {
            (object.*set)(progress == 1 ? to : Lerp(from, to, progress));
        };
    });
}
} // namespace

Tween Object::MoveTo(Vec2 position, float seconds)
{
    return TweenProperty(*this, &Object::Position, &Object::SetPosition, position, seconds);
}

Tween Object::MoveGloballyTo(Vec2 position, float seconds)
{
    return TweenProperty(*this, &Object::GlobalPosition, &Object::SetGlobalPosition, position, seconds);
}

Tween Object::ScaleTo(Vec2 scale, float seconds)
{
    return TweenProperty<Vec2>(*this, &Object::Scale, &Object::SetScale, scale, seconds);
}

Tween Object::RotateTo(float degrees, float seconds)
{
    return TweenProperty(*this, &Object::Rotation, &Object::SetRotation, degrees, seconds);
}

Tween Object::FadeTo(float opacity, float seconds)
{
    return TweenProperty(*this, &Object::Opacity, &Object::SetOpacity, opacity, seconds);
}

Tween Object::PunchRotation(Punch punch)
{
    const auto begin = [this, punch] {
        return [this, punch, rest = m_rotation](float progress) {
            // One unit is half a sine wave. A vibrato of 10 over 0.5 seconds makes 5 swings; at
            // progress 0.1 the sine is 1 and the fading leaves 0.9 of the degrees.
            const float swings = static_cast<float>(punch.vibrato) * punch.duration * progress;
            const float swing = std::sin(swings * std::numbers::pi_v<float>) * (1 - progress);
            SetRotation(rest + punch.degrees * (swing < 0 ? swing * punch.elasticity : swing));
        };
    };
    // Progress serves as time here, so another ease would distort the rhythm of the swings.
    return Tweens::Start(*this, punch.duration, begin).SetEase(Ease::Linear);
}

void Object::KillTweens()
{
    Tweens::Kill(*this);
}
