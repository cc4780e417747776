#include "scenes/kit/parts/tab_share.h"

#include "engine/ui/label.h"

#include <algorithm>

namespace kit
{
TabShare::TabShare(Label& caption, TextStyle widest, float margin)
    : m_caption(caption), m_widest(std::move(widest)), m_margin(margin)
{
    m_widest.flow = TextFlow::Line;
}

float TabShare::Fit() const
{
    return m_width > 0 ? std::clamp((Owner().Size().x - m_margin) / m_width, 0.0f, 1.0f) : 1;
}

void TabShare::OnLateUpdate()
{
    if (!m_caption)
        return;
    if (m_caption->Text() != m_text || m_caption->Style().font != m_font)
    {
        m_text = m_caption->Text();
        m_font = m_caption->Style().font;
        TextStyle style = m_widest;
        style.font = m_font;
        // The measure of an empty caption still leaves the tab a share.
        m_width = LayOutText(m_text, style, {}).bounds.Size().x + 2 * style.outlineWidth;
        Owner().SetFlex(m_width + m_margin);
    }

    // Each caption would shrink by itself to its own room, and one that is not picked, with no outline, by less; so
    // all take the size of the one that has to shrink most. A little is left over for the rounding of the fit.
    float fit = 1;
    for (const auto& tab : Owner().Parent()->Children())
        if (const TabShare* share = tab->Find<TabShare>())
            fit = std::min(fit, share->Fit());
    const float size = fit < 1 ? m_widest.size * fit * 0.99f : m_widest.size;
    if (m_caption->Style().size != size)
    {
        TextStyle style = m_caption->Style();
        style.size = size;
        m_caption->SetStyle(std::move(style));
    }
}
} // namespace kit
