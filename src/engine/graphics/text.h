// Shapes text in any script, fits it into a box and turns it into pixels.
#pragma once

#include "engine/base/geometry.h"
#include "engine/graphics/bitmap.h"

#include <mutex>
#include <string_view>

struct Font
{
    /// One family, or several in order of preference with commas between.
    std::string family = "M PLUS 2";
    /// From 100 to 900.
    int weight = 800;
    /// A tag such as "ja". It picks the regional forms of shared characters.
    std::string language;

    bool operator==(const Font&) const = default;
};

enum class Align
{
    Start,
    Centre,
    End,
};

enum class TextFlow
{
    /// One line, shrunk to fit.
    Line,
    /// Broken between words, and shrunk to fit.
    Wrap,
    /// One line, shrunk to fit and then cut with an ellipsis: for names and other text that isn't ours.
    Cut,
};

struct TextStyle
{
    Font font;
    float size = 32;
    /// It shrinks no further than this.
    float minSize = 20;
    bool bold = true;
    Color color;
    Color outlineColor = Color::Clear();
    float outlineWidth = 0;
    /// The outline is drawn once more this far down, as a lip.
    float shadowDepth = 0;
    Align align = Align::Centre;
    /// Start is the top.
    Align verticalAlign = Align::Centre;
    TextFlow flow = TextFlow::Wrap;
    /// Reads the text as Pango markup, with <a href="id">links</a>.
    bool markup = false;

    bool operator==(const TextStyle&) const = default;
};

/// Text as fitted into a box. Rectangles are measured from the box's bottom left corner, in the box's units.
struct TextLayout
{
    struct Link
    {
        std::string target;
        Rect area;
    };

    float fontSize = 0;
    Rect bounds;
    /// It doesn't fit even at the smallest size.
    bool overflows = false;
    bool lacksGlyphs = false;
    std::vector<Link> links;
};

struct TextBitmap
{
    Bitmap bitmap;
    /// Where the bitmap lies, measured like a TextLayout.
    Rect area;
};

/// Pango, the font faces that Cairo shares and FreeType beneath them are for one thread at a time: whatever lays out
/// or draws text, emoji or a drawing with text in it holds this while it does.
[[nodiscard]] std::unique_lock<std::mutex> LockFonts();

/// A box without a width or a height sets no limit that way.
TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box);
TextBitmap RasteriseText(std::string_view text, const TextStyle& style, Vec2 box, float pixelsPerUnit);
