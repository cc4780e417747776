// Names a piece of vector art. It is cheap to copy, and becomes pixels only when, and at the size, it is drawn.
#pragma once

#include "engine/base/geometry.h"
#include "engine/graphics/bitmap.h"

#include <string_view>

class Picture
{
public:
    /// No picture: it draws nothing.
    Picture() = default;
    /// `Picture("ui/star")` is assets/pictures/ui/star.svg.
    explicit Picture(std::string_view path);
    /// A glyph of the installed colour emoji font.
    static Picture Emoji(std::string_view emoji);
    /// Plain white shapes, to be tinted.
    static Picture Solid();
    static Picture Disc();

    /// The same SVG under a style sheet, such as ".lip { fill: #1f7d33 }".
    Picture Styled(std::string_view css) const;

    /// The last piece of its path, or the emoji.
    std::string_view Name() const;
    /// The SVG's own size; 128 x 128 for an emoji.
    Vec2 NativeSize() const;

    /// Draws `part` of it (in fractions, y upward) over the whole bitmap. Safe on any thread. Throws when the file is
    /// missing or malformed.
    Bitmap Rasterise(int width, int height, Rect part = {{0, 0}, {1, 1}}) const;

    explicit operator bool() const { return m_source != nullptr; }
    auto operator<=>(const Picture&) const = default; // NOLINT(modernize-use-nullptr): a false alarm on "= default"

private:
    struct Source;
    static Picture From(Source source);

    const Source* m_source = nullptr;
};
