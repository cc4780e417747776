// Turns what a Graphic draws in its own space into the triangles of the frame's draw list.
#pragma once

#include "engine/base/geometry.h"

#include <array>

class DrawList;
class Texture;

class Painter
{
public:
    static constexpr Rect WHOLE{{0, 0}, {1, 1}};

    /// `toPixels` leads from the graphic's space to the window's pixels, in which `clip` is given too.
    Painter(DrawList& list, const Transform& toPixels, const Rect& clip, Color color, float density);

    /// A painter for a part that has a placement and a colour of its own.
    Painter Nested(const Transform& transform, Color color = {}) const;

    /// Its own rectangle, as it lies on screen, with the corner on a whole pixel: text and art stay crisp that way.
    Painter Snapped(const Rect& rect) const;

    /// How many pixels a unit should be rasterised to.
    float Density() const { return m_density; }
    bool IsOnScreen(const Rect& rect) const;

    /// `part` is in fractions of the texture, y upward. Without a texture the shape is filled with the colour.
    void Quad(Texture* texture, const Rect& rect, const Rect& part = WHOLE) const;
    void Triangle(Texture* texture, const std::array<Vec2, 3>& corners, const std::array<Vec2, 3>& parts) const;

private:
    DrawList& m_list;
    Transform m_toPixels;
    Rect m_clip;
    Color m_color;
    float m_density;
};
