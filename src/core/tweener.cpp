/*
 * Configures a curve tween on an object and sets it going forward, backward or both. Each play
 * goes through Prepare, which finds or adds the tween, writes the settings and rewinds it. The
 * running state lives in the tween, so these methods leave the Tweener unchanged.
 */
#include "core/tweener.h"

namespace
{
constexpr float REVERSE_DELAY = 1;
} // namespace

void Tweener::Play(Object& tweenObj, TweenerType tweenerType, PlayStyle style) const
{
    CurveTween& tween = Prepare(tweenObj, tweenerType);
    tween.style = style;
    tween.PlayForward();
}

void Tweener::PlayReverse(Object& tweenObj, TweenerType tweenerType, PlayStyle style) const
{
    CurveTween& tween = Prepare(tweenObj, tweenerType);
    tween.style = style;
    tween.PlayReverse();
}

Routine Tweener::PlayAndReverse(Object& tweenObj, TweenerType tweenerType) const
{
    // Passes a copy of this Tweener, which the routine keeps as its own parameter.
    return ForwardThenBack(*this, tweenObj, tweenerType);
}

void Tweener::Stop(Object& tweenObj, TweenerType tweenerType) const
{
    CurveTween& tween = Select(tweenObj, tweenerType);
    tween.Rewind();
    tween.SetEnabled(false);
}

void Tweener::SetTweener(Object& tweenObj, TweenerType tweenerType) const
{
    // Returning before Select means that an object without the tween doesn't throw here.
    if (!m_isSet)
        return;
    CurveTween& tween = Select(tweenObj, tweenerType);
    tween.from = m_from;
    tween.to = m_to;
}

Routine Tweener::ForwardThenBack(Tweener tweener, Handle<Object> tweenObj, TweenerType tweenerType)
{
    const Handle<CurveTween> tween = tweener.Prepare(*tweenObj, tweenerType);
    tween->PlayForward();
    // Counted from the start of the forward play, whatever its duration: a tween of 0.2 seconds
    // rests for about 0.8 before turning back.
    co_await Seconds(REVERSE_DELAY);
    // The tween may have been destroyed during the wait.
    if (tween)
        tween->PlayReverse();
}

CurveTween& Tweener::Select(Object& tweenObj, TweenerType tweenerType) const
{
    const auto select = [&]<typename Kind>(Kind* found) -> CurveTween& {
        return !found && m_isSet ? tweenObj.Add<Kind>() : tweenObj.Get<Kind>();
    };
    switch (tweenerType)
    {
    case TweenerType::POSITION: return select(tweenObj.Find<PositionTween>());
    case TweenerType::ROTATION: return select(tweenObj.Find<RotationTween>());
    default: return select(tweenObj.Find<ScaleTween>());
    }
}

CurveTween& Tweener::Prepare(Object& tweenObj, TweenerType tweenerType) const
{
    CurveTween& tween = Select(tweenObj, tweenerType);
    SetTweener(tweenObj, tweenerType);
    tween.Rewind();
    tween.duration = m_duration;
    return tween;
}
