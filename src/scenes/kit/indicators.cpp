/*
 * Builds the widgets that show a value or a word, and returns references to the parts that callers
 * update later. Both counters share CounterCapsule and FinishCounter and differ in what is painted
 * in between. Badge, IconBadge and Tag share BadgeCapsule, and PutOnCorner is what lifts the first
 * two out of the parent's layout.
 */
#include "scenes/kit/indicators.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/slider.h"
#include "scenes/kit/containers.h"
#include "scenes/kit/pictures.h"

namespace kit
{
namespace
{
constexpr float COUNTER_HEIGHT = 56;
constexpr float COUNTER_ICON = 72;
constexpr float BADGE_SIZE = 50;
constexpr Vec2 BADGE_INSET{-12, -10};

TextStyle OneLine(TextStyle style)
{
    style.flow = TextFlow::Line;
    return style;
}

/// Its icon covers the capsule's left end, so the capsule starts further in.
Object& CounterCapsule(Object& parent, Vec2 size)
{
    // Returns the inner capsule, which starts 72 / 4 = 18 further in, and not the counter itself.
    return parent.AddChild("Counter").SetSize(size).AddChild("Capsule").Stretch({.left = COUNTER_ICON / 4});
}

CounterParts FinishCounter(Object& capsule, Artwork icon, const TextStyle& style)
{
    // Expects the object from CounterCapsule. The value and the icon go on its parent, after the
    // capsule, so that they lie over it.
    Object& pill = *capsule.Parent();
    Label& value = Text(pill, "", OneLine(style));
    // The value starts where the icon ends. Of the default width of 190 it gets 190 - 72 - 16 =
    // 102.
    value.Owner().Stretch({.left = COUNTER_ICON, .right = 16, .bottom = 2});
    Image& image = Art(pill, icon, COUNTER_ICON);
    image.Owner().SetAnchors(Anchor::LEFT, Anchor::LEFT).SetPosition({COUNTER_ICON / 2, 2});
    return {pill, image, value};
}

Object& BadgeCapsule(Object& parent, Tone tone, float sidePadding)
{
    Object& capsule = Pad(Row(parent, Vec2{BADGE_SIZE, BADGE_SIZE}), {sidePadding, 0, sidePadding, 4});
    // The width follows the content while the height stays at BADGE_SIZE.
    capsule.Get<Stack>().fitAlong = true;
    PaintCapsule(capsule, Toned(Picture("ui/badge"), tone), 48);
    return capsule.SetName("Badge");
}

Object& PutOnCorner(Object& badge)
{
    // The badge's centre lies 12 left of the corner and 10 below it, so a badge 50 wide sticks out
    // by 13 at the side and 15 at the top.
    return badge.SetFloating(true).SetAnchors(Anchor::TOP_RIGHT, Anchor::TOP_RIGHT).SetPosition(BADGE_INSET);
}
} // namespace

CounterParts Counter(Object& parent, Artwork icon, float width)
{
    Object& capsule = CounterCapsule(parent, {width, COUNTER_HEIGHT});
    PaintPill(capsule);
    TextStyle style = StyleOn(Tone::Cream, 32);
    // The cream style is meant for a light ground, but this pill is dark.
    style.color = Color::White();
    return FinishCounter(capsule, icon, style);
}

CounterParts Counter(Object& parent, Artwork icon, float width, Tone tone)
{
    Object& capsule = CounterCapsule(parent, {width, COUNTER_HEIGHT + 8});
    PaintChip(capsule, tone);
    return FinishCounter(capsule, icon, StyleOn(tone, 36));
}

LabelledParts Badge(Object& parent, const Words& words, Tone tone)
{
    Object& badge = PutOnCorner(BadgeCapsule(parent, tone, 12));
    return {badge, Text(badge, words, OneLine(StyleOn(tone, 24)))};
}

Object& IconBadge(Object& parent, Artwork icon, Tone tone)
{
    constexpr float ICON_SIZE = 32;
    // Padding of (50 - 32) / 2 = 9 on each side brings the width to 50 again, as wide as it is
    // high.
    Object& badge = PutOnCorner(BadgeCapsule(parent, tone, (BADGE_SIZE - ICON_SIZE) / 2));
    Art(badge, icon.On(tone), ICON_SIZE);
    return badge;
}

LabelledParts Tag(Object& parent, const Words& words, Tone tone)
{
    Object& tag = BadgeCapsule(parent, tone, 20);
    return {tag, Text(tag, words, OneLine(StyleOn(tone, 26)))};
}

LabelledParts Ribbon(Object& parent, const Words& title, Tone tone, Vec2 size)
{
    Object& ribbon = parent.AddChild("Ribbon").SetSize(size);
    PaintCapsule(ribbon, Toned(Picture("ui/ribbon"), tone), 100);
    Label& label = Text(ribbon, title, StyleOn(tone, size.y * 0.4f));
    // Keeps the title off the folded ends and the lower edge. At 640 by 124 that is about 77 at
    // each side and 26 below, which leaves some 486 by 98.
    label.Owner().Stretch({size.y * 0.62f, 0, size.y * 0.62f, size.y * 0.21f});
    return {ribbon, label};
}

BarParts ProgressBar(Object& parent, Vec2 size, Tone tone, Ground ground)
{
    Object& bar = parent.AddChild("ProgressBar").SetSize(size);
    if (ground == Ground::Card)
        PaintCapsule(bar, Picture("ui/groove"));
    else
        PaintPill(bar);

    // The inset leaves a rim of the groove around the fill: 4.8 for a bar 40 high.
    Object& inside = bar.AddChild("Fill").Stretch(Insets::All(size.y * 0.12f));
    Image& fill = PaintCapsule(inside, Toned(Picture("ui/bar_fill"), tone));
    return {bar.Add<Slider>().SetFillImage(fill), fill};
}

BubbleParts Bubble(Object& parent, float width, Tail tail)
{
    Object& bubble = parent.AddChild("Bubble").SetWidth(width);
    // The Stack must come before Pad, which looks for a layout, and before Column, which stretches
    // only in a column.
    bubble.Add<Stack>(Axis::Vertical).fitAlong = true;
    PaintPlate(Pad(bubble, {24, 18, 24, 24}));
    Object& body = Column(bubble, 12);

    // The tail's root covers the plate's edge.
    const bool up = tail == Tail::Up;
    // Floating, so that the bubble's Stack neither places it nor grows by it.
    Object& arrow = Art(bubble, Picture(up ? "ui/tail_up" : "ui/tail_down"), {48, 36}).Owner().SetFloating(true);
    // Built even for Tail::None, only inactive, so that the returned reference is always valid.
    arrow.Pin(up ? Anchor::TOP : Anchor::BOTTOM, {0, up ? 32.0f : -27.0f}).SetActive(tail != Tail::None);
    return {bubble, body, arrow};
}
} // namespace kit
