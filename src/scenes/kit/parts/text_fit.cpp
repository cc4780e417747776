#include "scenes/kit/parts/text_fit.h"

#include "engine/ui/label.h"
#include "scenes/kit/theme.h"

#include <algorithm>
#include <cmath>

namespace kit
{
namespace
{
constexpr float ANY_HEIGHT = 4000;
/// Keeps rounding from breaking the lines differently in the fitted box.
constexpr float SLACK = 2;
/// In ems: room for accents and descenders.
constexpr float LEADING = 0.15f;
/// Two texts that compete for one row might never settle.
constexpr int MAX_EXTRA_PASSES = 3;
} // namespace

TextFit::TextFit(Label& label, Axis axis, float least) : m_label(label), m_axis(axis), m_least(least) {}

void TextFit::Measure()
{
    const Vec2 room = Room();
    if (room.x <= 0 || (room == m_room && m_label->Text() == m_text && m_label->Style() == m_style))
        return;
    m_room = room;
    m_text = m_label->Text();
    m_style = m_label->Style();

    const Vec2 needed = LayOutText(m_text, m_style, room).bounds.Size();
    const float edges = 2 * m_style.outlineWidth + SLACK;
    if (m_axis == Axis::Vertical)
        MeasuredSize().y = std::max(std::ceil(needed.y + edges + m_style.size * LEADING), m_least);
    else
        MeasuredSize().x = std::min(std::ceil(needed.x + edges), room.x);
}

void TextFit::Arrange()
{
    // A parent that takes a share of its row learns its width only now.
    const Vec2 room = Room();
    if (room.x > 0 && room != m_room && ++m_extraPasses <= MAX_EXTRA_PASSES)
        Refresh();
    else
        m_extraPasses = 0;
}

Vec2 TextFit::Room() const
{
    const Vec2 size = Owner().Size();
    return m_axis == Axis::Vertical ? Vec2{size.x, ANY_HEIGHT} : Vec2{RoomInRow(), size.y};
}

float TextFit::RoomInRow() const
{
    const Object& parent = *Owner().Parent();
    const auto& row = parent.Get<Stack>();
    float room = (row.fitAlong ? CONTENT_WIDTH : parent.Size().x) - row.padding.left - row.padding.right;
    for (const auto& sibling : parent.Children())
        if (sibling.get() != &Owner() && sibling->IsLaidOut())
            room -= row.spacing + (sibling->Flex() > 0 ? 0 : sibling->Size().x);
    return room;
}
} // namespace kit
