// The scroll view under a recycling list: it has no limits of its own, and springs back where the list says so.
#pragma once

#include "engine/ui/scroll_view.h"

namespace dynamicscroll
{
/// Without a viewport or content it takes the child "Viewport" and that one's child "Content".
class DynamicScrollRect final : public ScrollView
{
public:
    Event<Pointer> onBeginDrag;
    Event<Pointer> onEndDrag;
    /// Raised once after each drag, when the content has come to rest.
    Event<> onStopMoving;
    Event<> onWheel;

    // The list writes these three.
    /// The movement that the view was built with; its own `movementType` is unrestricted from then on.
    MovementType realMovementType = MovementType::Unrestricted;
    /// An end of the list has been reached.
    bool needElasticReturn = false;
    /// The content's position at the far end of the list.
    Vec2 clampedPosition;

private:
    void OnCreate() override;
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;
    void OnWheel(float notches) override;
    void OnLateUpdate() override;
    void OnDisable() override;

    bool IsElastic() const { return realMovementType == MovementType::Elastic; }
    /// What brings the content back to an end of the list after it has moved by `delta`.
    Vec2 CalculateOffset(Vec2 delta) const;
    void MoveFreely();
    void MoveAlongAxis(float& position, float& speed, float offset) const;

    bool m_isDragging = false;
    bool m_isWaitingToStop = false;
    Vec2 m_pointerStartLocalCursor;
};
} // namespace dynamicscroll
