#include "scenes/kit/parts/tab_share.h"

#include "engine/ui/label.h"

namespace kit
{
TabShare::TabShare(Label& caption, TextStyle widest, float margin)
    : m_caption(caption), m_widest(std::move(widest)), m_margin(margin)
{
    m_widest.flow = TextFlow::Line;
}

void TabShare::OnLateUpdate()
{
    if (!m_caption || (m_caption->Text() == m_text && m_caption->Style().font == m_font))
        return;
    m_text = m_caption->Text();
    m_font = m_caption->Style().font;

    TextStyle style = m_widest;
    style.font = m_font;
    // The measure of an empty caption still leaves the tab a share.
    Owner().SetFlex(LayOutText(m_text, style, {}).bounds.Size().x + 2 * style.outlineWidth + m_margin);
}
} // namespace kit
