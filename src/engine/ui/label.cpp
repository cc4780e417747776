/*
 * Draws text from two caches that are filled on demand: m_layout for the arranged text and its
 * links, m_texture for its pixels. Whatever they depend on is set through Change, which drops both
 * if the value differs; a field written directly would leave them stale.
 */
#include "engine/ui/label.h"

#include "engine/graphics/painter.h"
#include "engine/ui/layout.h"

template <typename T, typename Value>
Label& Label::Change(T& field, Value&& value)
{
    if (field != value)
    {
        field = std::forward<Value>(value);
        m_layout.reset();
        m_texture.reset();
        // Qualified, because the plain name means the method in here.
        if (auto* fit = Owner().Find<::Layout>())
            fit->Refresh();
    }
    return *this;
}

Label& Label::SetText(std::string_view text)
{
    return Change(m_text, text);
}

Label& Label::SetStyle(TextStyle style)
{
    return Change(m_style, std::move(style));
}

Label& Label::SetFont(Font font)
{
    return Change(m_style.font, std::move(font));
}

Label& Label::SetFontSize(float size)
{
    return Change(m_style.size, size);
}

Label& Label::SetBold(bool bold)
{
    return Change(m_style.bold, bold);
}

Label& Label::SetColor(Color color)
{
    return Change(m_style.color, color);
}

Label& Label::SetAlign(Align align)
{
    return Change(m_style.align, align);
}

const TextLayout& Label::Layout()
{
    // Comes before the test, since a new size empties m_layout.
    Change(m_box, Owner().Size());
    if (!m_layout)
        m_layout = LayOutText(m_text, m_style, m_box);
    return *m_layout;
}

void Label::Draw(Painter& painter)
{
    const Rect rect = Owner().LocalRect();
    // Glyphs can reach beyond the rectangle, so one font size around it still counts as visible.
    const Vec2 reach{m_style.size, m_style.size};
    if (m_text.empty() || !painter.IsOnScreen({rect.min - reach, rect.max + reach}))
        return;

    Change(m_box, Owner().Size());
    Change(m_density, painter.Density());
    if (!m_texture)
    {
        TextBitmap text = RasteriseText(m_text, m_style, m_box, m_density);
        m_texture.emplace(std::move(text.bitmap));
        m_textureArea = text.area;
    }
    const Rect area{rect.min + m_textureArea.min, rect.min + m_textureArea.max};
    painter.Snapped(area).Quad(&*m_texture, area);
}
