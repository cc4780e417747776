/*
 * Maps shapes from a graphic's space to window pixels and appends them to the draw list as
 * coloured triangles. A painter is never changed by drawing: Nested and Snapped return altered
 * copies that write to the same list, which must outlive them all.
 */
#include "engine/graphics/painter.h"

#include "engine/graphics/draw_list.h"
#include "engine/graphics/texture.h"

#include <algorithm>
#include <cmath>

namespace
{
// Fractions are cut off, so 0.5 gives 127. Only an alpha of 1 or more reaches 255, below which the
// draw list treats the triangles as translucent.
std::array<std::uint8_t, 4> ToBytes(Color color)
{
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

/// From fractions of the texture, y upward, to where the window finds them.
Vec2 TexturePoint(const Texture* texture, Vec2 part)
{
    const Vec2 fromTop{part.x, 1 - part.y};
    return texture ? texture->InDrawn(fromTop) : fromTop;
}

// The batch names this texture, and InDrawn gives points to match it; using one without the other
// would show the wrong pixels.
Texture* Drawn(Texture* texture)
{
    return texture ? &texture->Drawn() : nullptr;
}
} // namespace

Painter::Painter(DrawList& list, const Transform& toPixels, const Rect& clip, Color color, float density)
    : m_list(list), m_toPixels(toPixels), m_clip(clip), m_color(color), m_density(density)
{
}

// The part's transform applies first, then this painter's. Colours multiply, so nested opacities
// of 0.5 and 0.5 give 0.25.
Painter Painter::Nested(const Transform& transform, Color color) const
{
    const Color product{m_color.r * color.r, m_color.g * color.g, m_color.b * color.b, m_color.a * color.a};
    return {m_list, m_toPixels * transform, m_clip, product, m_density};
}

Painter Painter::Snapped(const Rect& rect) const
{
    Painter snapped = *this;
    // What is turned or in the middle of a scale tween is resampled anyway, and would only judder.
    if (m_toPixels.xAxis.y == 0 && std::abs(m_toPixels.xAxis.x / m_density - 1) < 1e-4f)
    {
        // Only the origin moves: a corner at (10.4, 20.7) shifts by (-0.4, 0.3) to (10, 21), and
        // the size stays.
        const Vec2 corner = m_toPixels.Apply(rect.At({0, 1}));
        snapped.m_toPixels.origin += Vec2{std::round(corner.x), std::round(corner.y)} - corner;
    }
    return snapped;
}

bool Painter::IsOnScreen(const Rect& rect) const
{
    return m_color.a > 0 && !m_toPixels.Bounds(rect).Intersection(m_clip).IsEmpty();
}

void Painter::Quad(Texture* texture, const Rect& rect, const Rect& part) const
{
    const auto color = ToBytes(m_color);
    const auto corner = [&](float x, float y, float u, float v) {
        return DrawList::Vertex{m_toPixels.Apply({x, y}), color, TexturePoint(texture, {u, v})};
    };
    const auto topLeft = corner(rect.min.x, rect.max.y, part.min.x, part.max.y);
    const auto topRight = corner(rect.max.x, rect.max.y, part.max.x, part.max.y);
    const auto bottomLeft = corner(rect.min.x, rect.min.y, part.min.x, part.min.y);
    const auto bottomRight = corner(rect.max.x, rect.min.y, part.max.x, part.min.y);
    // Damage::Covering recognises rectangles by this very order of corners; with another one it
    // would find none.
    m_list.Add(Drawn(texture), m_clip, std::array{topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft});
}

void Painter::Triangle(Texture* texture, const std::array<Vec2, 3>& corners, const std::array<Vec2, 3>& parts) const
{
    std::array<DrawList::Vertex, 3> vertices;
    for (std::size_t i = 0; i < vertices.size(); ++i)
        vertices[i] = {m_toPixels.Apply(corners[i]), ToBytes(m_color), TexturePoint(texture, parts[i])};
    m_list.Add(Drawn(texture), m_clip, vertices);
}
