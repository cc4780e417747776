/*
 * Moves the content under a recycling list by drag, spring and inertia, and leaves the remaining
 * work to the base view. An elastic drag places the content relative to where the drag began; once
 * no drag holds it, the late update lets it coast or pulls it back. Both ask CalculateOffset how
 * far the content lies past an end, and get zero until the list sets needElasticReturn.
 */
#include "core/scroll/dynamic_scroll_rect.h"

#include "engine/motion/ease.h"
#include "engine/time/time.h"

#include <cmath>

namespace dynamicscroll
{
namespace
{
constexpr float RESTING_SPEED = 0.01f;
/// Below this a speed along one axis is dropped.
constexpr float LEAST_SPEED = 1;
constexpr float NEGLIGIBLE_LENGTH = 1e-5f;
} // namespace

void DynamicScrollRect::OnCreate()
{
    // The viewport comes first, because the content is looked up inside it.
    if (!viewport)
        viewport = Owner().FindChild("Viewport");
    if (!content)
        content = viewport->FindChild("Content");
}

void DynamicScrollRect::OnBeginDrag(const Pointer& pointer)
{
    onBeginDrag.Raise(pointer);
    if (IsElastic())
    {
        // Set before the button is checked, so any drag suspends the spring until it ends or the
        // view is disabled.
        m_isDragging = true;
        if (pointer.button != PointerButton::Primary || !IsLive())
            return;
        m_pointerStartLocalCursor = ToViewport(pointer.position);
        m_contentStart = ContentPosition();
    }
    ScrollView::OnBeginDrag(pointer);
}

void DynamicScrollRect::OnDrag(const Pointer& pointer)
{
    if (!IsElastic())
    {
        ScrollView::OnDrag(pointer);
        return;
    }
    if (pointer.button != PointerButton::Primary || !IsLive())
        return;

    const Vec2 wanted = m_contentStart + ToViewport(pointer.position) - m_pointerStartLocalCursor;
    // CalculateOffset adds the current position back, so this tests the wanted one. Wanted plus
    // offset is the limit itself; RubberDelta then sets how far from it the content is shown.
    const Vec2 offset = CalculateOffset(wanted - ContentPosition());
    const Vec2 viewSize = viewport->Size();
    SetContentPosition(wanted + offset - Vec2{RubberDelta(offset.x, viewSize.x), RubberDelta(offset.y, viewSize.y)});
}

void DynamicScrollRect::OnEndDrag(const Pointer& pointer)
{
    m_isDragging = false;
    m_isWaitingToStop = true;
    ScrollView::OnEndDrag(pointer);
    onEndDrag.Raise(pointer);
}

void DynamicScrollRect::OnWheel(float notches)
{
    // Only a drag would clear it otherwise, and the wheel could never leave an end. The list sets it again there.
    needElasticReturn = false;
    onWheel.Raise();
    ScrollView::OnWheel(notches);
}

void DynamicScrollRect::OnLateUpdate()
{
    // Judges the speed left by the previous frame, since this frame's movement comes later.
    if (m_isWaitingToStop && velocity.Length() < RESTING_SPEED)
    {
        m_isWaitingToStop = false;
        onStopMoving.Raise();
    }
    if (!content)
        return;

    const bool isFree = IsElastic() && !m_isDragging;
    const bool isSpringingBack = isFree && CalculateOffset({}) != Vec2{};
    if (isFree)
        MoveFreely();

    // The plain view would coast on the spring's speed, and throw the content past the end that it returns to.
    const Vec2 springSpeed = isSpringingBack ? std::exchange(velocity, {}) : Vec2{};
    ScrollView::OnLateUpdate();
    // Handed back so that the next SmoothDamp continues from the speed it had reached.
    velocity += springSpeed;
}

void DynamicScrollRect::OnDisable()
{
    // A drag that is cut short never ends, and would keep the content from springing back for good.
    m_isDragging = false;
    ScrollView::OnDisable();
}

Vec2 DynamicScrollRect::CalculateOffset(Vec2 delta) const
{
    if (!needElasticReturn)
        return {};

    const Vec2 moved = ContentPosition() + delta;
    // Half the size difference is the travel from centred to an edge. Content 1000 wide in a view
    // of 400 gives 300: at x = 350 it is 50 past the start, so the offset is -50. With
    // clampedPosition.x at -900, x = -1250 gives +50. The signs are mirrored on y.
    const Vec2 overhang = (content->Size() - viewport->Size()) / 2;
    const Vec2 pastStart{moved.x - overhang.x, -moved.y - overhang.y};
    const Vec2 pastEnd{clampedPosition.x - moved.x - overhang.x, moved.y - clampedPosition.y - overhang.y};

    Vec2 offset;
    // The start wins if both ends are overrun.
    if (horizontal)
        offset.x = pastStart.x > 0 ? -pastStart.x : std::max(pastEnd.x, 0.0f);
    if (vertical)
        offset.y = pastStart.y > 0 ? pastStart.y : -std::max(pastEnd.y, 0.0f);
    return offset;
}

void DynamicScrollRect::MoveFreely()
{
    const Vec2 offset = CalculateOffset({});
    if (offset.Length() < NEGLIGIBLE_LENGTH && velocity.Length() < NEGLIGIBLE_LENGTH)
        return;

    Vec2 position = ContentPosition();
    MoveAlongAxis(position.x, velocity.x, offset.x);
    MoveAlongAxis(position.y, velocity.y, offset.y);
    SetContentPosition(position);
}

void DynamicScrollRect::MoveAlongAxis(float& position, float& speed, float offset) const
{
    const float deltaTime = Time::UnscaledDelta();
    if (offset != 0)
    {
        position = SmoothDamp(position, position + offset, speed, elasticity, deltaTime);
        if (std::abs(speed) < LEAST_SPEED)
            speed = 0;
    }
    else if (inertia)
    {
        position += speed * deltaTime;
        // The power makes the decay independent of frame rate: at a rate of 0.25, half a second
        // keeps half the speed. Decay alone would only approach zero, so slow speeds are cut off.
        speed = std::abs(speed) < LEAST_SPEED ? 0 : speed * std::pow(decelerationRate, deltaTime);
    }
    else
    {
        speed = 0;
    }
}
} // namespace dynamicscroll
