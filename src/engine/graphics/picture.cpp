#include "engine/graphics/picture.h"

#include "engine/base/assets.h"
#include "engine/graphics/surface.h"
#include "engine/graphics/text.h"

#include <cairo-ft.h>
#include <librsvg/rsvg.h>
#include <pango/pangocairo.h>

#include <fstream>
#include <iterator>
#include <mutex>
#include <numbers>
#include <set>
#include <sstream>
#include <vector>

struct Picture::Source
{
    enum class Kind
    {
        Svg,
        Emoji,
        Solid,
        Disc,
    };

    bool operator<(const Source& other) const
    {
        return std::tie(kind, path, css) < std::tie(other.kind, other.path, other.css);
    }
    std::string AssetName() const { return "pictures/" + path + ".svg"; }

    Kind kind;
    std::string path;
    std::string css;
    mutable Vec2 nativeSize;
};

namespace
{
/// The emoji font holds bitmaps of this size, made for this font size.
constexpr int EMOJI_SIZE = 128;
constexpr int EMOJI_FONT_SIZE = 109;
constexpr Vec2 DEFAULT_SIZE{EMOJI_SIZE, EMOJI_SIZE};

std::mutex sourceMutex;

// From the file's first lines: parsing a whole map page only to learn its size would cost a frame.
Vec2 ReadViewBoxSize(const std::string& assetName)
{
    constexpr std::string_view ATTRIBUTE = "viewBox=";
    std::string head(4096, '\0');
    std::ifstream(Assets::PathOf(assetName)).read(head.data(), static_cast<std::streamsize>(head.size()));
    const auto place = head.find(ATTRIBUTE);
    if (place == std::string::npos)
        return DEFAULT_SIZE;

    std::istringstream numbers(head.substr(place + ATTRIBUTE.size() + 1));
    Vec2 corner;
    Vec2 size;
    return numbers >> corner.x >> corner.y >> size.x >> size.y ? size : DEFAULT_SIZE;
}

bool HasText(const std::string& assetName)
{
    std::ifstream file(Assets::PathOf(assetName));
    const std::string svg{std::istreambuf_iterator<char>(file), {}};
    return svg.find("<text") != std::string::npos;
}

void DrawSvg(cairo_t* cairo, const std::string& assetName, const std::string& css, Vec2 size)
{
    // Most drawings have no text, and a map page drawn in the background must not hold up the labels of the frame.
    std::unique_lock<std::mutex> fonts;
    if (HasText(assetName))
        fonts = LockFonts();
    GError* error = nullptr;
    const GObjectPointer<RsvgHandle> svg(rsvg_handle_new_from_file(Assets::PathOf(assetName).c_str(), &error));
    if (!error && !css.empty())
        rsvg_handle_set_stylesheet(svg.get(), reinterpret_cast<const guint8*>(css.data()), css.size(), &error);
    if (const RsvgRectangle viewport{0, 0, size.x, size.y}; !error)
        rsvg_handle_render_document(svg.get(), cairo, &viewport, &error);
    if (error)
    {
        const std::string message = "Can't draw " + assetName + ": " + error->message;
        g_error_free(error);
        throw std::runtime_error(message);
    }
}

/// Copies the colour bitmaps of the layout's glyphs straight from the font, and tells whether every glyph had one.
/// Drawn as text, each would stay in the text renderer's own cache as long as the program runs: hundreds of emoji,
/// most of them shown on a level or two.
bool PaintColourGlyphs(cairo_t* cairo, PangoLayout* layout, Vec2 origin)
{
    struct Placed
    {
        PangoFont* font;
        PangoGlyph glyph;
        Vec2 pen;
    };
    std::vector<Placed> glyphs;
    PangoLayoutIter* iter = pango_layout_get_iter(layout);
    do
    {
        const PangoGlyphItem* run = pango_layout_iter_get_run_readonly(iter);
        if (!run)
            continue;
        PangoRectangle extents;
        pango_layout_iter_get_run_extents(iter, nullptr, &extents);
        const float baseline = static_cast<float>(pango_layout_iter_get_baseline(iter)) / PANGO_SCALE;
        float x = static_cast<float>(extents.x) / PANGO_SCALE;
        for (int i = 0; i < run->glyphs->num_glyphs; ++i)
        {
            const PangoGlyphInfo& info = run->glyphs->glyphs[i];
            if (info.glyph != PANGO_GLYPH_EMPTY)
                glyphs.push_back({run->item->analysis.font, info.glyph,
                                  origin + Vec2{x + static_cast<float>(info.geometry.x_offset) / PANGO_SCALE,
                                                baseline + static_cast<float>(info.geometry.y_offset) / PANGO_SCALE}});
            x += static_cast<float>(info.geometry.width) / PANGO_SCALE;
        }
    } while (pango_layout_iter_next_run(iter));
    pango_layout_iter_free(iter);

    // Loading a colour glyph decodes its bitmap, the most of an emoji's cost: each is loaded once and its pixels kept
    // until all are known to be bitmaps, since one that is not sends the whole layout to the text renderer.
    struct Copied
    {
        std::vector<unsigned char> pixels;
        int width;
        int rows;
        int pitch;
        Vec2 place;
    };
    std::vector<Copied> bitmaps;
    for (const Placed& placed : glyphs)
    {
        if (!PANGO_IS_CAIRO_FONT(placed.font) || (placed.glyph & PANGO_GLYPH_UNKNOWN_FLAG) != 0)
            return false;
        cairo_scaled_font_t* scaled = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(placed.font));
        if (!scaled || cairo_scaled_font_get_type(scaled) != CAIRO_FONT_TYPE_FT)
            return false;
        FT_Face face = cairo_ft_scaled_font_lock_face(scaled);
        const bool loaded = face && FT_Load_Glyph(face, placed.glyph, FT_LOAD_COLOR) == 0 &&
                            face->glyph->format == FT_GLYPH_FORMAT_BITMAP &&
                            face->glyph->bitmap.pixel_mode == FT_PIXEL_MODE_BGRA;
        if (loaded && face->glyph->bitmap.width > 0)
        {
            // Premultiplied blue, green, red and alpha: the image surface's own pixels.
            const FT_Bitmap& bitmap = face->glyph->bitmap;
            const auto bytes = static_cast<std::size_t>(bitmap.pitch) * bitmap.rows;
            bitmaps.push_back({{bitmap.buffer, bitmap.buffer + bytes},
                               static_cast<int>(bitmap.width),
                               static_cast<int>(bitmap.rows),
                               bitmap.pitch,
                               {placed.pen.x + static_cast<float>(face->glyph->bitmap_left),
                                placed.pen.y - static_cast<float>(face->glyph->bitmap_top)}});
        }
        if (face)
            cairo_ft_scaled_font_unlock_face(scaled);
        if (!loaded)
            return false;
    }

    for (Copied& bitmap : bitmaps)
    {
        cairo_surface_t* image = cairo_image_surface_create_for_data(bitmap.pixels.data(), CAIRO_FORMAT_ARGB32,
                                                                     bitmap.width, bitmap.rows, bitmap.pitch);
        cairo_set_source_surface(cairo, image, bitmap.place.x, bitmap.place.y);
        cairo_paint(cairo);
        cairo_set_source_rgb(cairo, 0, 0, 0);
        cairo_surface_destroy(image);
    }
    return true;
}

// Drawn at the font's own size and scaled as an image, which filters far better than scaling the glyph does.
void DrawEmoji(cairo_t* cairo, const std::string& emoji)
{
    const auto fonts = LockFonts();
    const Surface glyph(EMOJI_SIZE, EMOJI_SIZE);
    const GObjectPointer<PangoLayout> layout(pango_cairo_create_layout(glyph.Cairo()));
    PangoFontDescription* font = pango_font_description_from_string("Noto Color Emoji");
    pango_font_description_set_absolute_size(font, EMOJI_FONT_SIZE * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);
    pango_layout_set_text(layout.get(), emoji.c_str(), -1);
    if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0)
        throw std::runtime_error("The installed fonts lack the emoji " + emoji);

    PangoRectangle ink;
    pango_layout_get_pixel_extents(layout.get(), &ink, nullptr);
    const int left = (EMOJI_SIZE - ink.width) / 2 - ink.x;
    const int top = (EMOJI_SIZE - ink.height) / 2 - ink.y;
    if (!PaintColourGlyphs(glyph.Cairo(), layout.get(), {static_cast<float>(left), static_cast<float>(top)}))
    {
        cairo_move_to(glyph.Cairo(), left, top);
        pango_cairo_show_layout(glyph.Cairo(), layout.get());
    }

    cairo_set_source_surface(cairo, cairo_get_target(glyph.Cairo()), 0, 0);
    cairo_paint(cairo);
    cairo_set_source_rgb(cairo, 0, 0, 0);
}
} // namespace

Picture Picture::From(Source source)
{
    // Never freed: a picture may be a constant, or in use on a thread, until the program's very end.
    static auto& sources = *new std::set<Source>;
    const std::lock_guard lock(sourceMutex);
    Picture picture;
    picture.m_source = &*sources.insert(std::move(source)).first;
    return picture;
}

Picture::Picture(std::string_view path) : Picture(From({Source::Kind::Svg, std::string(path)})) {}

Picture Picture::Emoji(std::string_view emoji)
{
    return From({Source::Kind::Emoji, std::string(emoji)});
}

Picture Picture::Solid()
{
    static const Picture solid = From({Source::Kind::Solid});
    return solid;
}

Picture Picture::Disc()
{
    static const Picture disc = From({Source::Kind::Disc});
    return disc;
}

Picture Picture::Styled(std::string_view css) const
{
    return m_source ? From({m_source->kind, m_source->path, m_source->css + std::string(css)}) : *this;
}

std::string_view Picture::Name() const
{
    const std::string_view path = m_source ? std::string_view(m_source->path) : "";
    return path.substr(path.rfind('/') + 1);
}

Vec2 Picture::NativeSize() const
{
    if (!m_source || m_source->kind != Source::Kind::Svg)
        return DEFAULT_SIZE;
    const std::lock_guard lock(sourceMutex);
    if (m_source->nativeSize == Vec2{})
        m_source->nativeSize = ReadViewBoxSize(m_source->AssetName());
    return m_source->nativeSize;
}

Bitmap Picture::Rasterise(int width, int height, Rect part) const
{
    Surface surface(width, height);
    if (!m_source)
        return surface.Finish();

    cairo_t* cairo = surface.Cairo();
    const Vec2 size = NativeSize();
    const Vec2 shown = size * part.Size();
    cairo_scale(cairo, width / static_cast<double>(shown.x), height / static_cast<double>(shown.y));
    cairo_translate(cairo, -part.min.x * size.x, (part.max.y - 1) * size.y);
    cairo_set_source_rgb(cairo, 1, 1, 1);
    switch (m_source->kind)
    {
    case Source::Kind::Svg: DrawSvg(cairo, m_source->AssetName(), m_source->css, size); break;
    case Source::Kind::Emoji: DrawEmoji(cairo, m_source->path); break;
    case Source::Kind::Solid: cairo_paint(cairo); break;
    case Source::Kind::Disc:
        // Half a pixel is left clear, so that the edge stays smooth when the disc is turned or stretched.
        cairo_arc(cairo, size.x / 2, size.y / 2, size.x / 2 * (1 - 1.0 / width), 0, 2 * std::numbers::pi);
        cairo_fill(cairo);
        break;
    }
    return surface.Finish();
}
