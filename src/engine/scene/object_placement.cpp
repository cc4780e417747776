/*
 * Keeps an object's anchors, pivot, size and offset, and derives its rectangles and transforms
 * from them on demand. Setters that can affect how other objects are arranged call
 * InvalidateLayout, while position, scale, rotation and opacity are just stored. Size runs
 * Layout::Update before it answers, so rectangles and transforms that are built on it do not rest
 * on an outdated layout.
 */
#include "engine/scene/object.h"

#include "engine/ui/layout.h"

Object& Object::SetPosition(Vec2 position)
{
    m_position = position;
    return *this;
}

Vec2 Object::Size() const
{
    Layout::Update();
    // With equal anchors the stored size is the whole answer, which also ends the climb through
    // Frame to the parent's Size.
    return m_anchorMin == m_anchorMax ? m_sizeDelta : SizeIn(Frame().Size());
}

Object& Object::SetSize(Vec2 size)
{
    // The exchange stores the new size and hands back the old one, so setting the same size again
    // costs no layout.
    if (size != std::exchange(m_sizeDelta, size))
        InvalidateLayout();
    return *this;
}

Object& Object::SetAnchors(Vec2 min, Vec2 max)
{
    m_anchorMin = min;
    m_anchorMax = max;
    InvalidateLayout();
    return *this;
}

Object& Object::SetPivot(Vec2 pivot)
{
    m_pivot = pivot;
    InvalidateLayout();
    return *this;
}

Object& Object::Pin(Vec2 point, Vec2 offset)
{
    return SetAnchors(point, point).SetPivot(point).SetPosition(offset);
}

Object& Object::Stretch(Insets insets)
{
    const Vec2 lost{insets.left + insets.right, insets.top + insets.bottom};
    // The offset depends on the pivot, so set the pivot first. With insets of 10 left and 30 right
    // and a pivot x of 0.5, the size delta is -40 and the x position 10 - 40 * 0.5 = -10.
    return SetAnchors({0, 0}, {1, 1}).SetSize(-lost).SetPosition(Vec2{insets.left, insets.bottom} - lost * m_pivot);
}

Object& Object::StretchAcross(float inset)
{
    SetAnchors({0, m_anchorMin.y}, {1, m_anchorMax.y}).SetWidth(-2 * inset);
    return SetPosition({inset - 2 * inset * m_pivot.x, m_position.y});
}

Object& Object::SetScale(Vec2 scale)
{
    m_scale = scale;
    return *this;
}

Object& Object::SetRotation(float degrees)
{
    m_rotation = degrees;
    return *this;
}

Object& Object::SetFlex(float share)
{
    m_flex = share;
    InvalidateLayout();
    return *this;
}

Object& Object::SetFloating(bool floating)
{
    m_floating = floating;
    // TransformIn adds the slot to the position, so an old one would go on shifting the object.
    m_slot = {};
    InvalidateLayout();
    return *this;
}

Object& Object::SetOpacity(float opacity)
{
    m_opacity = opacity;
    return *this;
}

Object& Object::SetClipping(bool clipping)
{
    m_clipping = clipping;
    return *this;
}

Object& Object::SetRasterScale(float scale)
{
    m_rasterScale = scale;
    return *this;
}

Rect Object::LocalRect() const
{
    return RectOfSize(Size());
}

Rect Object::FrameIn(Rect parentRect) const
{
    if (m_floating || !m_parent || !m_parent->m_layout)
        return parentRect;
    const Insets& padding = m_parent->m_layout->padding;
    return {parentRect.min + Vec2{padding.left, padding.bottom}, parentRect.max - Vec2{padding.right, padding.top}};
}

Rect Object::Frame() const
{
    return m_parent ? FrameIn(m_parent->LocalRect()) : Rect{};
}

Transform Object::TransformIn(const Rect& frame) const
{
    return Transform::From(AnchorIn(frame) + m_slot + m_position, m_rotation, m_scale);
}

Transform Object::GlobalTransform() const
{
    const Transform local = TransformIn(Frame());
    return m_parent ? m_parent->GlobalTransform() * local : local;
}

Object& Object::SetGlobalPosition(Vec2 position)
{
    const Vec2 inParent = m_parent->GlobalTransform().Inverse().Apply(position);
    // Takes away what TransformIn adds, leaving the bare offset. The object must have a parent.
    return SetPosition(inParent - AnchorIn(Frame()) - m_slot);
}

void Object::InvalidateLayout()
{
    // A change reaches upward only as far as layouts hand it on.
    Object* top = this;
    while (top->m_parent && top->m_parent->m_layout)
        top = top->m_parent;
    // An object with neither a layout nor children has nothing to arrange below it.
    if (top->m_layout || !top->m_children.empty())
        Layout::Invalidate(*top);
}
