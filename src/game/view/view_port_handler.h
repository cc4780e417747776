// Sizes the camera on its object so that a fixed number of world units fits the screen, and knows the view's corners.
#pragma once

#include "engine/scene/component.h"

namespace Zelmor::Glinterra
{
class Zelmor_ViewPortHandler final : public Component
{
public:
    enum class Constraint
    {
        /// `UnitsSize` is the visible width.
        Landscape = 0,
        /// `UnitsSize` is the visible height.
        Portrait = 1,
    };

    /// The one created last.
    static const Handle<Zelmor_ViewPortHandler>& Instance() { return s_instance; }

    void ComputeResolution();

    float Width() const { return m_view.Size().x; }
    float Height() const { return m_view.Size().y; }
    Vec2 BottomLeft() const { return m_view.At(Anchor::BOTTOM_LEFT); }
    Vec2 BottomCenter() const { return m_view.At(Anchor::BOTTOM); }
    Vec2 BottomRight() const { return m_view.At(Anchor::BOTTOM_RIGHT); }
    Vec2 MiddleLeft() const { return m_view.At(Anchor::LEFT); }
    Vec2 MiddleCenter() const { return m_view.At(Anchor::CENTRE); }
    Vec2 MiddleRight() const { return m_view.At(Anchor::RIGHT); }
    Vec2 TopLeft() const { return m_view.At(Anchor::TOP_LEFT); }
    Vec2 TopCenter() const { return m_view.At(Anchor::TOP); }
    Vec2 TopRight() const { return m_view.At(Anchor::TOP_RIGHT); }

    float UnitsSize = 1;
    Constraint constraint = Constraint::Portrait;

private:
    void OnCreate() override;

    static inline Handle<Zelmor_ViewPortHandler> s_instance;

    Rect m_view;
};
} // namespace Zelmor::Glinterra
