/*
 * Turns drags, wheel notches and leftover speed into positions of the content inside its viewport.
 * A drag works out the position from where pointer and content began, while OnLateUpdate coasts on
 * `velocity` or, during a drag with inertia, measures it for the fling that follows. Both routes
 * ask OffsetAfter how far a move would leave the limits, and then stretch, spring back or stop as
 * the movement type says.
 */
#include "engine/ui/scroll_view.h"

#include "engine/time/time.h"

#include <algorithm>
#include <cmath>

namespace
{
/// The speed that one notch of the wheel adds, in units a second.
constexpr float WHEEL_IMPULSE = 420;
// Slower than this, coasting stops outright, since the decay by itself only approaches zero.
constexpr float REST_SPEED = 1;

/// What moves the span from `min` to `max` back over the view. One that is too short is held at its `pivot`.
float OffsetOnAxis(float min, float max, float viewMin, float viewMax, float pivot)
{
    // A short span is widened to the view's length first. With a view from 0 to 100, a span from
    // 10 to 70 and a pivot of 0.5, 40 is lacking, the span becomes -10 to 90, and the offset of 10
    // centres the content.
    const float lacking = std::max((viewMax - viewMin) - (max - min), 0.0f);
    min -= lacking * pivot;
    max += lacking * (1 - pivot);
    const float offset = min > viewMin ? viewMin - min : std::max(viewMax - max, 0.0f);
    // Rounding leftovers count as no offset, so that Coast can come to rest.
    return std::abs(offset) < 0.01f ? 0 : offset;
}
} // namespace

void ScrollView::SetContentPosition(Vec2 position)
{
    const Vec2 current = content->Position();
    content->SetPosition({horizontal ? position.x : current.x, vertical ? position.y : current.y});
}

float ScrollView::RubberDelta(float overStretching, float viewSize)
{
    // The result grows ever more slowly and stays below `viewSize`: 100 beyond the limit in a view
    // of 100 gives about 35.
    const float distance = (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize;
    return overStretching < 0 ? -distance : distance;
}

Vec2 ScrollView::ToViewport(Vec2 globalPoint) const
{
    return viewport->GlobalTransform().Inverse().Apply(globalPoint);
}

Vec2 ScrollView::OffsetAfter(Vec2 move) const
{
    if (movementType == MovementType::Unrestricted)
        return {};
    const Rect view = viewport->LocalRect();
    const Rect bounds = content->BoundsInParent();
    const Vec2 min = bounds.min + move;
    const Vec2 max = bounds.max + move;
    return {horizontal ? OffsetOnAxis(min.x, max.x, view.min.x, view.max.x, content->Pivot().x) : 0,
            vertical ? OffsetOnAxis(min.y, max.y, view.min.y, view.max.y, content->Pivot().y) : 0};
}

void ScrollView::OnBeginDrag(const Pointer& pointer)
{
    if (pointer.button != PointerButton::Primary || !IsLive())
        return;
    m_pointerStart = ToViewport(pointer.position);
    m_contentStart = ContentPosition();
    m_dragging = true;
}

void ScrollView::OnDrag(const Pointer& pointer)
{
    if (!m_dragging)
        return;
    Vec2 position = m_contentStart + ToViewport(pointer.position) - m_pointerStart;
    // OffsetAfter counts from where the content is now, not from where the drag began.
    const Vec2 offset = OffsetAfter(position - ContentPosition());
    position += offset;
    // The position is at the limit by now and the offset points back inside, so subtracting lets
    // the content stick out again by the damped distance.
    if (movementType == MovementType::Elastic)
        position -= {RubberDelta(offset.x, viewport->Size().x), RubberDelta(offset.y, viewport->Size().y)};
    SetContentPosition(position);
}

void ScrollView::OnEndDrag(const Pointer& pointer)
{
    if (pointer.button == PointerButton::Primary)
        m_dragging = false;
}

void ScrollView::OnWheel(float notches)
{
    velocity += vertical ? Vec2{0, -notches * WHEEL_IMPULSE} : Vec2{notches * WHEEL_IMPULSE, 0};
}

void ScrollView::OnDisable()
{
    m_dragging = false;
    StopMovement();
}

void ScrollView::Coast(float deltaTime)
{
    const Vec2 offset = OffsetAfter({});
    if (offset == Vec2{} && velocity == Vec2{})
        return;

    Vec2 position = ContentPosition();
    for (const auto axis : {&Vec2::x, &Vec2::y})
    {
        float& speed = velocity.*axis;
        if (movementType == MovementType::Elastic && offset.*axis != 0)
        {
            position.*axis = SmoothDamp(position.*axis, position.*axis + offset.*axis, speed, elasticity, deltaTime);
            continue;
        }
        // The power makes the decay independent of the frame rate: two steps of half a second
        // leave as much speed as one of a second.
        speed = inertia && std::abs(speed) >= REST_SPEED ? speed * std::pow(decelerationRate, deltaTime) : 0;
        position.*axis += speed * deltaTime;
    }

    // Checked after the step, so that a fast fling ends exactly at the limit instead of beyond it.
    if (const Vec2 beyond = OffsetAfter(position - ContentPosition());
        movementType == MovementType::Clamped && beyond != Vec2{})
    {
        position += beyond;
        StopMovement();
    }
    SetContentPosition(position);
}

void ScrollView::OnLateUpdate()
{
    const float deltaTime = Time::UnscaledDelta();
    if (!content || !viewport || deltaTime <= 0)
        return;

    // The measured speed is blended in over several frames, 40% of it in a frame of 0.02 seconds,
    // so one jerky frame doesn't decide the fling.
    if (!m_dragging)
        Coast(deltaTime);
    else if (inertia)
        velocity = Lerp(velocity, (ContentPosition() - m_lastPosition) / deltaTime, std::min(deltaTime * 20, 1.0f));

    // The exchange also stores the position for the next frame's speed, so it has to follow the
    // measurement above.
    if (const Vec2 position = ContentPosition(); position != std::exchange(m_lastPosition, position))
        valueChanged.Raise(position);
}
