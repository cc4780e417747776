/*
 * Turns a picture or a texture into quads and triangles. Draw leaves early when nothing can show,
 * then gives a plain solid picture a single quad, the sliced modes to DrawSliced and the rest to
 * DrawWhole. Those two ask m_raster for the picture's pixels and draw nothing if it returns null.
 * The fill is applied last, as a crop or a sector, so changing it asks for no new raster.
 */
#include "engine/ui/image.h"

#include "engine/graphics/painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
/// The fractions of `whole` at which `inner` lies.
Rect FractionsOf(const Rect& inner, const Rect& whole)
{
    // `whole` must have a size to divide by; DrawCropped returns on an empty intersection before
    // it gets here.
    const Vec2 inverse{1 / whole.Size().x, 1 / whole.Size().y};
    return {(inner.min - whole.min) * inverse, (inner.max - whole.min) * inverse};
}

/// Draws what `crop` leaves of a quad.
void DrawCropped(const Painter& painter, Texture* texture, const Rect& rect, const Rect& part, const Rect& crop)
{
    const Rect shown = rect.Intersection(crop);
    if (shown.IsEmpty())
        return;
    // A rectangle from 0 to 100 cropped to 0 to 25 gives fractions 0 to 0.25; of a part from 0.5
    // to 1 that leaves 0.5 to 0.625.
    const Rect fractions = shown == rect ? Painter::WHOLE : FractionsOf(shown, rect);
    painter.Quad(texture, shown, {part.At(fractions.min), part.At(fractions.max)});
}

/// A fan around the middle, an eighth of a turn at a time, so that its corners are the rectangle's.
void DrawSector(const Painter& painter, Texture* texture, const Rect& rect, float turns)
{
    const auto edgeAt = [](float turn) {
        const float angle = turn * 2 * std::numbers::pi_v<float>;
        const Vec2 direction{std::sin(angle), std::cos(angle)};
        // Dividing by twice the larger component pushes the point onto the border of the unit
        // square: an eighth of a turn gives an offset of (0.5, 0.5), the top right corner.
        return Anchor::CENTRE + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    // With 0.3 turns this draws three triangles, and the last ends at 0.3 instead of 0.375.
    for (int eighth = 0; static_cast<float>(eighth) < turns * 8; ++eighth)
    {
        const Vec2 from = edgeAt(static_cast<float>(eighth) / 8);
        const Vec2 to = edgeAt(std::min(static_cast<float>(eighth + 1) / 8, turns));
        painter.Triangle(texture, {rect.Centre(), rect.At(from), rect.At(to)}, {Anchor::CENTRE, from, to});
    }
}

/// Where the four edges of three slices lie along one axis, on screen and in the picture.
struct Slices
{
    Slices(float min, float max, float near, float far, float native, float scale)
    {
        // Borders that don't fit shrink together: two of 20 at scale 1 in a length of 30 are
        // fitted by 0.75 and meet at 15. The lower bound keeps two zero borders from dividing by
        // 0.
        const float fitting = std::min(scale, (max - min) / std::max(near + far, 1e-6f));
        edges = {min, min + near * fitting, max - far * fitting, max};
        parts = {0, near / native, 1 - far / native, 1};
    }

    std::array<float, 4> edges;
    std::array<float, 4> parts;
};
} // namespace

Image& Image::SetPicture(Picture picture)
{
    if (picture != std::exchange(m_picture, picture))
        m_raster.Release();
    return *this;
}

Image& Image::SetTexture(std::shared_ptr<Texture> texture)
{
    m_texture = std::move(texture);
    return *this;
}

Image& Image::SetBorders(Insets borders, float scale)
{
    m_borders = borders;
    m_borderScale = scale;
    return *this;
}

Image& Image::SetLoading(Loading loading)
{
    m_loading = loading;
    return *this;
}

Image& Image::SetNativeSize()
{
    Owner().SetSize(m_picture.NativeSize());
    return *this;
}

Image& Image::SetFill(float fill)
{
    // Draw and FilledPart compare with exactly 0 and 1, so the ends must be exact. NaN fails the
    // comparison and becomes 0.
    m_fill = fill > 0 ? std::min(fill, 1.0f) : 0;
    return *this;
}

Image& Image::SetFillDirection(FillDirection direction)
{
    m_fillDirection = direction;
    return *this;
}

Rect Image::FilledPart(const Rect& rect) const
{
    if (m_fill == 1)
        return rect;
    return m_fillDirection == FillDirection::FromRight ? Rect{rect.At({1 - m_fill, 0}), rect.max}
                                                       : Rect{rect.min, rect.At({m_fill, 1})};
}

void Image::Draw(Painter& painter)
{
    const Rect rect = Owner().LocalRect();
    if ((!m_picture && !m_texture) || rect.IsEmpty() || m_fill == 0)
        return;
    // Other loading modes go on while off screen, so that the raster is requested; DrawWhole tests
    // again before it draws.
    if (m_loading == Loading::Immediate && !painter.IsOnScreen(rect))
        return;

    if (m_picture == Picture::Solid() && !m_texture)
        painter.Quad(nullptr, FilledPart(rect));
    else if (m_mode == ImageMode::NineSlice || m_mode == ImageMode::Capsule)
        DrawSliced(painter.Snapped(rect), rect);
    else
        DrawWhole(painter, rect);
}

void Image::DrawWhole(const Painter& painter, Rect rect)
{
    Rect part = Painter::WHOLE;
    if (m_mode != ImageMode::Stretch)
    {
        const Vec2 native = m_texture ? m_texture->Size() : m_picture.NativeSize();
        // A square picture of 100 in a rectangle of 200 by 100 has ratios 2 and 1. Fit draws it
        // 100 by 100; Cover shows its full width and the middle half of its height.
        const Vec2 ratios{rect.Size().x / native.x, rect.Size().y / native.y};
        if (m_mode == ImageMode::Fit)
            rect = Rect::Around(rect.Centre(), native * std::min(ratios.x, ratios.y));
        else
            part = Rect::Around(Anchor::CENTRE, ratios / std::max(ratios.x, ratios.y));
    }

    Texture* texture = m_texture.get();
    if (!texture)
    {
        // Only the part that shows is rasterised.
        texture = m_raster.Get({m_picture, rect.Size() * painter.Density(), part}, m_loading);
        // The raster holds just the requested part, so it is sampled whole from here on.
        part = Painter::WHOLE;
        // Stretching whole pixels over a fraction more or less would blur them.
        if (texture && m_mode == ImageMode::Fit)
            rect = Rect::Around(rect.Centre(), texture->Size() / painter.Density());
    }
    if (!texture || !painter.IsOnScreen(rect))
        return;

    if (m_fill < 1 && m_fillDirection == FillDirection::Clockwise)
        DrawSector(painter, texture, rect, m_fill);
    else
        DrawCropped(painter.Snapped(rect), texture, rect, part, FilledPart(rect));
}

void Image::DrawSliced(const Painter& painter, const Rect& rect)
{
    const Vec2 native = m_picture.NativeSize();
    const bool capsule = m_mode == ImageMode::Capsule;
    const float scale = capsule ? rect.Size().y / native.y : m_borderScale;
    // The size asked for a NineSlice doesn't depend on the rectangle, which is why it can be
    // resized without a new raster.
    Texture* texture = m_raster.Get({m_picture, native * scale * painter.Density()}, m_loading);
    if (!texture)
        return;

    const Slices across(rect.min.x, rect.max.x, m_borders.left, m_borders.right, native.x, scale);
    // Without borders the lower and upper rows of a capsule have no height, and DrawCropped skips
    // them.
    const Slices up(rect.min.y, rect.max.y, capsule ? 0 : m_borders.bottom, capsule ? 0 : m_borders.top, native.y,
                    scale);
    const Rect crop = FilledPart(rect);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            DrawCropped(painter, texture, {{across.edges[x], up.edges[y]}, {across.edges[x + 1], up.edges[y + 1]}},
                        {{across.parts[x], up.parts[y]}, {across.parts[x + 1], up.parts[y + 1]}}, crop);
}
