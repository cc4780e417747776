// Content that is dragged, flung or wheeled inside a viewport.
#pragma once

#include "engine/ui/control.h"

enum class MovementType
{
    Unrestricted,
    Elastic,
    Clamped,
};

/// It takes over a touch that began on it, or on a control inside it, once the finger has moved a little.
class ScrollView : public TouchTarget
{
public:
    /// The content object's Position.
    Vec2 ContentPosition() const { return content->Position(); }
    void SetContentPosition(Vec2 position);
    void StopMovement() { velocity = {}; }

    /// How far the content follows a finger that is `overStretching` beyond its limit.
    static float RubberDelta(float overStretching, float viewSize);

    /// Give it SetClipping.
    Handle<Object> viewport;
    /// A child of the viewport.
    Handle<Object> content;
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    bool inertia = true;
    /// The part of the velocity that is left after a second.
    float decelerationRate = 0.135f;
    /// Seconds of the pull back.
    float elasticity = 0.1f;
    Vec2 velocity;
    /// Raised with the content's position, late in each frame in which it has changed, whoever changed it.
    Event<Vec2> valueChanged;

protected:
    friend class InputRouter;

    virtual void OnBeginDrag(const Pointer& pointer);
    virtual void OnDrag(const Pointer& pointer);
    virtual void OnEndDrag(const Pointer& pointer);
    /// Positive notches turn the wheel away from the player, towards the top of the content.
    virtual void OnWheel(float notches);
    void OnLateUpdate() override;
    void OnDisable() override;

    Vec2 ToViewport(Vec2 globalPoint) const;

    /// The content's position when the drag began.
    Vec2 m_contentStart;

private:
    /// What brings the content back within its limits after it has moved by `move`.
    Vec2 OffsetAfter(Vec2 move) const;
    void Coast(float deltaTime);

    Vec2 m_pointerStart;
    Vec2 m_lastPosition;
    bool m_dragging = false;
};
