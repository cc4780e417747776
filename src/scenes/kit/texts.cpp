/*
 * Builds labels and settles how each one gets its size. The overloads that take a role look up its
 * style and pass it on, and the other functions that make labels end in the overload with a box,
 * which creates the object, its Label and its Localizator entries. What sets them apart is the
 * layout they put on the finished object afterwards.
 */
#include "scenes/kit/texts.h"

#include "engine/ui/label.h"
#include "localisation/localization_key.h"
#include "localisation/localizator.h"
#include "scenes/kit/containers.h"
#include "scenes/kit/parts/text_fit.h"

namespace kit
{
namespace
{
using namespace Zelmor::Glinterra;

// A line counts as 1.25 sizes; the outline adds its width above and below, the shadow only below.
// Title at 48 has an outline of 4.56 and a shadow of 2.88, so one line takes 60 + 9.12 + 2.88 =
// 72.
float HeightOf(const TextStyle& style, int lines)
{
    return style.size * 1.25f * static_cast<float>(lines) + 2 * style.outlineWidth + style.shadowDepth;
}
} // namespace

Label& Text(Object& parent, const Words& words, TextRole role)
{
    return Text(parent, words, StyleOf(role));
}

Label& Text(Object& parent, const Words& words, const TextStyle& style)
{
    Label& label = Text(parent, words, style, {0, HeightOf(style, 1)});
    Object& object = label.Owner();
    // The parent's layout is read once, here, so it has to be a Row or a Column before its text is
    // added.
    if (IsColumn(parent))
        object.StretchAcross().Add<TextFit>(label, Axis::Vertical);
    else if (IsRow(parent))
        object.Add<TextFit>(label, Axis::Horizontal);
    else
        object.Stretch();
    return label;
}

Label& Text(Object& parent, const Words& words, TextRole role, Vec2 box)
{
    return Text(parent, words, StyleOf(role), box);
}

Label& Text(Object& parent, const Words& words, const TextStyle& style, Vec2 box)
{
    Object& object = parent.AddChild(words.phrase.IsEmpty() ? "Text" : std::string(words.phrase.Name())).SetSize(box);
    auto& label = object.Add<Label>(style, words.text);

    auto& entries = object.Add<Localizator>().localizatorInfos;
    // Plain text gets the font entry too; only a phrase gets a text entry, so nothing here
    // replaces words that the game writes.
    entries.push_back({LocalizationKey::font_main, label, LocalizationType::Font});
    if (!words.phrase.IsEmpty())
        entries.push_back({words.phrase, label, LocalizationType::Text});
    return label;
}

Label& FlexText(Object& row, const Words& words, TextRole role, int lines)
{
    TextStyle style = StyleOf(role);
    style.align = Align::Start;
    const float height = HeightOf(style, lines);
    // The overload with a box adds no TextFit, which leaves room for the vertical one below
    // instead of the usual horizontal fit of a Row.
    Label& label = Text(row, words, style, {0, height});
    // A line that needs more lines takes them, in the size of its neighbours, rather than shrinking.
    label.Owner().SetFlex(1).Add<TextFit>(label, Axis::Vertical, height);
    return label;
}

Label& GrowingText(Object& parent, const Words& lead, const Words& tail, const TextStyle& style)
{
    // The whole text, unseen, gives the line its width; its two pieces share one outline's room.
    Object& line = Row(parent, -2 * style.outlineWidth).SetName("GrowingText");
    // Hidden by opacity and not switched off, because the row still has to measure both pieces.
    Text(line, lead, style).Owner().SetOpacity(0);
    Text(line, tail, style).Owner().SetOpacity(0);

    TextStyle growing = style;
    growing.align = Align::Start;
    growing.flow = TextFlow::Line;
    Label& label = Text(line, "", growing, {});
    // Floating keeps the visible label from counting as a third piece of the row; stretched, it
    // covers the width of the two hidden ones.
    label.Owner().SetFloating(true).Stretch();
    return label;
}

Label& CutToFit(Label& label)
{
    TextStyle style = label.Style();
    style.flow = TextFlow::Cut;
    return label.SetStyle(std::move(style));
}
} // namespace kit
