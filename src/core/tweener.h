// Plays one of an object's curve tweens: `Tweener(0.2f, from, to).Play(tile, Tweener::TweenerType::SCALE)`.
#pragma once

#include "engine/motion/curve_tween.h"

/// It holds only settings, so make one for each use.
class Tweener
{
public:
    enum class TweenerType
    {
        POSITION,
        ROTATION,
        SCALE,
    };

    /// Plays between the values that the object's tween already has. An object without that tween throws.
    explicit Tweener(float duration) : m_duration(duration) {}
    /// An object without the tween is given a linear one.
    Tweener(float duration, Vec3 from, Vec3 to) : m_isSet(true), m_duration(duration), m_from(from), m_to(to) {}

    float Duration() const { return m_duration; }
    void SetDuration(float duration) { m_duration = duration; }
    Vec3 From() const { return m_from; }
    void SetFrom(Vec3 from) { m_from = from; }
    Vec3 To() const { return m_to; }
    void SetTo(Vec3 to) { m_to = to; }

    void Play(Object& tweenObj, TweenerType tweenerType, PlayStyle style = PlayStyle::Once) const;
    void PlayReverse(Object& tweenObj, TweenerType tweenerType, PlayStyle style = PlayStyle::Once) const;
    /// Plays forward, and backward one second after that began. The routine may outlive this Tweener.
    Routine PlayAndReverse(Object& tweenObj, TweenerType tweenerType) const;
    /// Rewinds the tween and disables it.
    void Stop(Object& tweenObj, TweenerType tweenerType) const;
    /// Writes From and To into the tween, if they were given.
    void SetTweener(Object& tweenObj, TweenerType tweenerType) const;

private:
    static Routine ForwardThenBack(Tweener tweener, Handle<Object> tweenObj, TweenerType tweenerType);

    CurveTween& Select(Object& tweenObj, TweenerType tweenerType) const;
    CurveTween& Prepare(Object& tweenObj, TweenerType tweenerType) const;

    bool m_isSet = false;
    float m_duration;
    Vec3 m_from;
    Vec3 m_to;
};
