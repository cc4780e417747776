/*
 * Shapes text with Pango at one fixed size, seeks the font size at which it fits a box, and then
 * describes the result or draws it with Cairo. FittedText does this in its constructor, where each
 * step reads the layout that the steps before it set up: text, font, fitting, balancing, placing.
 * Both public functions hold the font lock throughout, since all layouts share one Pango context.
 * Pango and Cairo count y downward and the box counts it upward, so conversions between them flip
 * the sign.
 */
#include "engine/graphics/text.h"

#include "engine/base/log.h"
#include "engine/graphics/surface.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace
{
// All text is shaped at this one size and scaled when it is drawn: every new size would cost a search of the fonts.
constexpr float EM = 64;

// In ems. Our own line metrics, since those of the fonts differ widely and would move a caption with its language.
constexpr float LINE_HEIGHT = 1.24f;
constexpr float ABOVE_BASELINE = 0.9f;
constexpr float BELOW_BASELINE = 0.17f;

constexpr int REGULAR_WEIGHT = 500;
constexpr float SHRINK_STEP = 0.95f;
constexpr float UNLIMITED = 1e5f;

float FromPango(int units)
{
    return static_cast<float>(units) / PANGO_SCALE;
}

PangoContext* SharedContext()
{
    // Made on first use and kept for the whole run. Hinting and rounding are off because they
    // would snap glyphs to the pixels of the shaping size, and the spacing would look uneven once
    // scaled.
    static PangoContext* const context = [] {
        PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(made, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(made, false);
        return made;
    }();
    return context;
}

/// A link as the bytes that it covers in the text without its markup.
struct LinkSpan
{
    std::string target;
    // Both are byte offsets. They start out equal, so a link that is never closed covers nothing.
    int begin;
    int end;
};

/// An attribute's value as its markup means it: "&amp;" and "&#38;" are "&". Malformed, it is taken as written.
std::string UnescapedAttribute(std::string_view value)
{
    char* text = nullptr;
    std::string markup(value);
    if (!pango_parse_markup(markup.c_str(), -1, 0, nullptr, &text, nullptr, nullptr))
        return markup;
    std::string result(text);
    g_free(text);
    return result;
}

/// Turns <a href="..."> into the underline that Pango knows, and notes where each link lies.
std::string ExtractLinks(std::string_view markup, std::vector<LinkSpan>& links)
{
    constexpr std::string_view OPEN = "<a href=\"";
    std::string result;
    int plainLength = 0;
    while (!markup.empty())
    {
        // A token is a whole tag, a whole entity or a single byte, which is its own closer. If the
        // closer is missing, the token takes all the rest, so the loop always moves on.
        const char closer = markup[0] == '<' ? '>' : markup[0] == '&' ? ';' : markup[0];
        const std::string_view token = markup.substr(0, std::min(markup.find(closer), markup.size() - 1) + 1);
        markup.remove_prefix(token.size());
        if (token.starts_with(OPEN))
        {
            const std::string_view target = token.substr(OPEN.size());
            links.push_back({UnescapedAttribute(target.substr(0, target.find('"'))), plainLength, plainLength});
            result += "<u>";
        }
        else if (token == "</a>" && !links.empty())
        {
            links.back().end = plainLength;
            result += "</u>";
        }
        else
        {
            // Tags take no room in the plain text, so they don't move the offsets of the links.
            plainLength += token[0] == '<' ? 0 : 1;
            result += token;
        }
    }
    return result;
}

/// No line breaks between the characters from `start` to `end`.
void ForbidBreaks(PangoAttrList* attributes, const char* text, const char* start, const char* end)
{
    // The offsets count bytes from the start of the text. The list takes ownership of the
    // attribute.
    PangoAttribute* hold = pango_attr_allow_breaks_new(false);
    hold->start_index = static_cast<guint>(start - text);
    hold->end_index = static_cast<guint>(end - text);
    pango_attr_list_insert(attributes, hold);
}

/// Forbids a line break on either side of every no-break space. The line breaking of the rules for all scripts keeps
/// to them already, but the dictionary that finds the words of Thai starts a line wherever a word begins.
void HoldNoBreakSpaces(const char* text, PangoAttrList* attributes)
{
    constexpr std::string_view NO_BREAK_SPACE = "\u00a0";
    const std::string_view all(text);
    for (auto at = all.find(NO_BREAK_SPACE); at != std::string_view::npos; at = all.find(NO_BREAK_SPACE, at + 1))
    {
        const char* space = text + at;
        // The span takes in one character on each side where there is one. For "a", a no-break
        // space and "b" it covers bytes 0 to 4, as the space itself takes two.
        const char* before = space == text ? space : g_utf8_find_prev_char(text, space);
        const char* after = space + NO_BREAK_SPACE.size();
        ForbidBreaks(attributes, text, before, *after ? g_utf8_next_char(after) : after);
    }
}

/// Korean is broken at spaces, as Western scripts are, where Unicode's line-break rules would break between any two
/// syllables: each run of non-blank characters with Hangul in it is kept on one line.
void KeepKoreanWordsWhole(const char* text, PangoAttrList* attributes)
{
    const char* word = nullptr;
    bool korean = false;
    // The loop also visits the closing zero, so that a word at the very end is handled like one
    // before a space.
    for (const char* c = text;; c = g_utf8_next_char(c))
    {
        const gunichar character = g_utf8_get_char(c);
        if (character != 0 && !g_unichar_isspace(character))
        {
            word = word ? word : c;
            // One Hangul character is enough to hold the whole run together, digits and Latin
            // letters included.
            korean = korean || g_unichar_get_script(character) == G_UNICODE_SCRIPT_HANGUL;
            continue;
        }
        if (korean)
            ForbidBreaks(attributes, text, word, c);
        word = nullptr;
        korean = false;
        if (character == 0)
            return;
    }
}

/// Text shaped and fitted into a box.
class FittedText
{
public:
    // The style is kept by reference and must outlive this object. The outline takes its width
    // from both sides: a box 200 wide with an outline of 4 leaves room for 192.
    FittedText(std::string_view text, const TextStyle& style, Vec2 box)
        : m_layout(pango_layout_new(SharedContext())), m_style(style),
          m_box(box), m_room{box.x > 0 ? box.x - 2 * style.outlineWidth : UNLIMITED, box.y > 0 ? box.y : UNLIMITED}
    {
        SetText(text);
        SetFont();
        Fit();
        if (style.flow == TextFlow::Wrap && style.align == Align::Centre && !m_overflows)
            BalanceLines();
        Place();
    }

    PangoLayout* Layout() const { return m_layout.get(); }
    /// Box units to a shaped pixel.
    float Scale() const { return m_fontSize / EM; }
    /// Where the layout's top left corner lies in the box.
    Vec2 Origin() const { return m_origin; }

    // A shaped rectangle hangs down from its top left corner. With a scale of 0.5 and the origin
    // at (10, 50), one at (20, 8) that is 60 x 40 pixels in size spans (20, 26) to (50, 46).
    Rect ToBox(const PangoRectangle& shaped) const
    {
        const Vec2 topLeft = m_origin + Vec2{FromPango(shaped.x), -FromPango(shaped.y)} * Scale();
        return {topLeft - Vec2{0, FromPango(shaped.height)} * Scale(),
                topLeft + Vec2{FromPango(shaped.width), 0} * Scale()};
    }

    TextLayout Describe() const
    {
        TextLayout result{.fontSize = m_fontSize,
                          .bounds = m_bounds,
                          .overflows = m_overflows,
                          .lacksGlyphs = pango_layout_get_unknown_glyphs_count(Layout()) > 0};
        const char* plain = pango_layout_get_text(Layout());
        for (const LinkSpan& link : m_links)
            for (const char* c = plain + link.begin; c < plain + link.end; c = g_utf8_next_char(c))
            {
                // Each character gets its own area, so a link that runs over a line break is
                // covered on both lines without the gap between.
                PangoRectangle place;
                pango_layout_index_to_pos(Layout(), static_cast<int>(c - plain), &place);
                result.links.push_back({link.target, ToBox(place)});
            }
        return result;
    }

private:
    void SetText(std::string_view text)
    {
        // Pango needs valid UTF-8, so broken bytes are replaced first. An empty view may hold a
        // null pointer, hence the literal.
        const std::unique_ptr<char, decltype(&g_free)> valid(
            g_utf8_make_valid(text.empty() ? "" : text.data(), static_cast<gssize>(text.size())), &g_free);
        PangoAttrList* attributes = nullptr;
        char* plain = nullptr;
        if (m_style.markup && !pango_parse_markup(ExtractLinks(valid.get(), m_links).c_str(), -1, 0, &attributes,
                                                  &plain, nullptr, nullptr))
        {
            Log::Error("Malformed markup: {}", valid.get());
            // The text is now shown with its markup as written, so offsets into the plain text
            // would point at the wrong places.
            m_links.clear();
        }
        pango_layout_set_text(Layout(), plain ? plain : valid.get(), -1);
        g_free(plain);

        // Attributes that came from markup are kept, and the ones below are added to them.
        attributes = attributes ? attributes : pango_attr_list_new();
        const std::string& language = m_style.font.language;
        // Without a language Pango would go by the system's locale, and the same text could look
        // different on another machine.
        pango_attr_list_insert(attributes, pango_attr_language_new(
                                               pango_language_from_string(language.empty() ? "en" : language.c_str())));
        pango_attr_list_insert(attributes,
                               pango_attr_line_height_new_absolute(static_cast<int>(LINE_HEIGHT * EM * PANGO_SCALE)));
        // The text is read back from the layout because the attributes' offsets must refer to
        // exactly what it holds.
        HoldNoBreakSpaces(pango_layout_get_text(Layout()), attributes);
        KeepKoreanWordsWhole(pango_layout_get_text(Layout()), attributes);
        // The layout takes its own reference, so ours is given up right after.
        pango_layout_set_attributes(Layout(), attributes);
        pango_attr_list_unref(attributes);
    }

    void SetFont()
    {
        PangoFontDescription* font = pango_font_description_new();
        pango_font_description_set_family(font, m_style.font.family.c_str());
        pango_font_description_set_weight(
            font, static_cast<PangoWeight>(m_style.bold ? m_style.font.weight : REGULAR_WEIGHT));
        // An absolute size is in pixels and doesn't depend on the screen's resolution.
        pango_font_description_set_absolute_size(font, EM * PANGO_SCALE);
        pango_layout_set_font_description(Layout(), font);
        pango_font_description_free(font);

        // In the order of Align, whose values index it.
        constexpr std::array ALIGNMENTS{PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
        pango_layout_set_alignment(Layout(), ALIGNMENTS.at(static_cast<std::size_t>(m_style.align)));
        // A line break inside a name would otherwise start a second line.
        pango_layout_set_single_paragraph_mode(Layout(), m_style.flow == TextFlow::Cut);
    }

    /// In box units, at the present font size.
    Vec2 Extent() const
    {
        PangoRectangle logical;
        pango_layout_get_extents(Layout(), nullptr, &logical);
        // The height comes from our own metrics and the number of lines. Two lines at size 32 are
        // (1.24 + 1.07) * 32 = 73.92 high, whatever the font says.
        const float ems = static_cast<float>(pango_layout_get_line_count(Layout()) - 1) * LINE_HEIGHT;
        return {FromPango(logical.width) * Scale(), (ems + ABOVE_BASELINE + BELOW_BASELINE) * m_fontSize};
    }

    bool Fits() const
    {
        // Leaves room for rounding to whole Pango units, which could otherwise reject text that
        // just fits.
        constexpr float SLACK = 1.001f;
        const Vec2 extent = Extent();
        return extent.x <= m_room.x * SLACK && extent.y <= m_room.y * SLACK;
    }

    void LimitWidth()
    {
        // The layout's width is in shaped pixels, so the same room widens as the font shrinks: 192
        // units are 384 pixels at size 32 and 512 at size 24. It has to be set again after each
        // change of size.
        if (m_room.x != UNLIMITED)
            pango_layout_set_width(Layout(), static_cast<int>(std::max(m_room.x, 0.0f) / Scale() * PANGO_SCALE));
    }

    // Tries sizes from the wanted one down, and leaves the first that fits in m_fontSize. From 32
    // to 20 it goes 32, 30.4 and so on to 20.17, then exactly 20.
    void Fit()
    {
        // Text that is already smaller than minSize is not enlarged to it.
        const float smallest = std::min(m_style.minSize, m_style.size);
        for (m_fontSize = m_style.size;; m_fontSize = std::max(m_fontSize * SHRINK_STEP, smallest))
        {
            if (m_style.flow == TextFlow::Wrap)
                LimitWidth();
            if (Fits())
                return;
            // The second test ends the search when minSize is 0, which shrinking by a factor would
            // take very long to reach.
            if (m_fontSize <= smallest || m_fontSize < m_style.size / 100)
                break;
        }

        if (m_style.flow == TextFlow::Cut)
        {
            // The ellipsis needs a width to cut at, and a Cut text has had none so far.
            pango_layout_set_ellipsize(Layout(), PANGO_ELLIPSIZE_END);
            LimitWidth();
        }
        // Measured before words may be broken inside: a word too wide for the box counts as
        // overflowing, even though the next line then lets it be split.
        m_overflows = !Fits();
        pango_layout_set_wrap(Layout(), PANGO_WRAP_WORD_CHAR);
    }

    /// Narrows the text as far as its number of lines allows, so that no single word is left on the last one.
    void BalanceLines()
    {
        constexpr int HALVINGS = 4;
        const int lines = pango_layout_get_line_count(Layout());
        int enough = pango_layout_get_width(Layout());
        if (lines < 2 || enough <= 0)
            return;

        // The search runs between this guess and the present width. Three lines at 300 are tried
        // between 200 and 300, and four halvings narrow that gap of 100 to about 6.
        int tooNarrow = enough / lines * (lines - 1);
        for (int i = 0; i < HALVINGS; ++i)
        {
            const int width = (enough + tooNarrow) / 2;
            // A width that keeps the number of lines becomes the new upper end, and one that adds
            // a line the lower.
            pango_layout_set_width(Layout(), width);
            (pango_layout_get_line_count(Layout()) == lines ? enough : tooNarrow) = width;
        }
        // The last width tried may have been too narrow. This one is known to keep the number of
        // lines, and so the height.
        pango_layout_set_width(Layout(), enough);
    }

    void Place()
    {
        const Vec2 extent = Extent();
        const Vec2 margin{m_box.x > 0 ? m_style.outlineWidth : 0, 0};
        // The shares of the free space to the left of the text and below it. Start, Centre and End
        // give 0, 0.5 and 1 across, but 1, 0.5 and 0 upward, as y grows toward the top. Without a
        // box size the free space is negative, and centred text lies around the origin.
        const Vec2 along{static_cast<float>(m_style.align) / 2, 1 - static_cast<float>(m_style.verticalAlign) / 2};
        const Vec2 corner = margin + (m_box - margin * 2 - extent) * along;
        m_bounds = {corner, corner + extent};

        PangoRectangle logical;
        pango_layout_get_extents(Layout(), nullptr, &logical);
        // The first baseline is set by our own metrics, and the layout is then shifted so that
        // Pango's baseline falls on it. A font with taller line metrics therefore doesn't move the
        // text.
        const float baseline = m_bounds.max.y - ABOVE_BASELINE * m_fontSize;
        m_origin = {corner.x - FromPango(logical.x) * Scale(),
                    baseline + FromPango(pango_layout_get_baseline(Layout())) * Scale()};
    }

    GObjectPointer<PangoLayout> m_layout;
    const TextStyle& m_style;
    Vec2 m_box;
    Vec2 m_room;
    std::vector<LinkSpan> m_links;
    float m_fontSize = 0;
    bool m_overflows = false;
    Rect m_bounds;
    Vec2 m_origin;
};

void SetColor(cairo_t* cairo, Color color)
{
    cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a);
}
} // namespace

// The mutex is not recursive: a thread that holds this lock must not call LayOutText() or
// RasteriseText(), which take it themselves.
std::unique_lock<std::mutex> LockFonts()
{
    static std::mutex fonts;
    return std::unique_lock(fonts);
}

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box)
{
    const auto fonts = LockFonts();
    return FittedText(text, style, box).Describe();
}

TextBitmap RasteriseText(std::string_view text, const TextStyle& style, Vec2 box, float pixelsPerUnit)
{
    // Declared before the text, so that the layout is freed while the lock is still held.
    const auto fonts = LockFonts();
    const FittedText fitted(text, style, box);
    // The ink is measured, not the line boxes, because glyphs can reach beyond those and would be
    // cut off.
    PangoRectangle ink;
    pango_layout_get_extents(fitted.Layout(), &ink, nullptr);

    // The outline and its lip shrink with the text.
    const float shrink = fitted.Scale() * EM / style.size;
    // Text that shrank from 32 to 24 has its outline of 4 drawn as 3.
    const float outline = style.outlineWidth * shrink;
    const float shadow = style.shadowDepth * shrink;
    // One pixel more, for the soft edge.
    const float margin = outline + 1 / pixelsPerUnit;
    const Rect inked = fitted.ToBox(ink);
    const Vec2 topLeft{inked.min.x - margin, inked.max.y + margin};
    const auto pixels = [&](float units) { return std::clamp(std::ceil(units * pixelsPerUnit), 1.0f, 4096.0f); };
    // The lip only reaches downward, so it adds to the height alone.
    const Vec2 size{pixels(inked.Size().x + 2 * margin), pixels(inked.Size().y + 2 * margin + shadow)};

    Surface surface(static_cast<int>(size.x), static_cast<int>(size.y));
    cairo_t* cairo = surface.Cairo();
    // Cairo applies the last transform first: shaped pixels become box units, move to the layout's
    // place in the bitmap, and become bitmap pixels.
    cairo_scale(cairo, pixelsPerUnit, pixelsPerUnit);
    cairo_translate(cairo, fitted.Origin().x - topLeft.x, topLeft.y - fitted.Origin().y);
    cairo_scale(cairo, fitted.Scale(), fitted.Scale());

    if (style.outlineColor.a > 0 && (outline > 0 || shadow > 0))
    {
        SetColor(cairo, style.outlineColor);
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
        // A stroke lies half inside the glyph, so it is twice as wide as the outline that shows.
        // Dividing undoes the scaling above.
        cairo_set_line_width(cairo, 2 * outline / fitted.Scale());
        // Gathers the outline and its lip in one path, which is then filled and stroked as a
        // whole. Without a lip one round is enough.
        for (const float depth : {0.0f, shadow})
        {
            cairo_move_to(cairo, 0, depth / fitted.Scale());
            pango_cairo_layout_path(cairo, fitted.Layout());
            if (shadow == 0)
                break;
        }
        cairo_fill_preserve(cairo);
        cairo_stroke(cairo);
    }
    // The text comes last, over the inner half of the stroke.
    SetColor(cairo, style.color);
    cairo_move_to(cairo, 0, 0);
    pango_cairo_show_layout(cairo, fitted.Layout());

    // Taken from the whole pixels, not from the ink, so that the bitmap isn't stretched: 10.2
    // units at 2 pixels each need 21 pixels, which cover 10.5 units.
    const Vec2 extent = size / pixelsPerUnit;
    return {surface.Finish(), {topLeft - Vec2{0, extent.y}, topLeft + Vec2{extent.x, 0}}};
}
