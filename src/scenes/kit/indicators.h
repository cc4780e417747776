// Widgets that only show something: counters, badges, bars, ribbons and speech bubbles.
#pragma once

#include "scenes/kit/icon.h"
#include "scenes/kit/texts.h"

class Image;
class Slider;

namespace kit
{
struct CounterParts
{
    Object& pill;
    Image& icon;
    Label& value;
};

/// A number in a pill, with an icon over its left end. The tone is Cream for a chip; without one it is dark glass.
CounterParts Counter(Object& parent, Artwork icon, float width = 190);
CounterParts Counter(Object& parent, Artwork icon, float width, Tone tone);

struct LabelledParts
{
    Object& object;
    Label& label;
};

/// A small count on the parent's top right corner. It grows with its text.
LabelledParts Badge(Object& parent, const Words& words, Tone tone = Tone::Danger);
/// The same with an icon: a plus, a tick, the video mark.
Object& IconBadge(Object& parent, Artwork icon, Tone tone = Tone::Primary);
/// A word or two on a coloured capsule that grows with them, placed like any other widget: "Hard".
LabelledParts Tag(Object& parent, const Words& words, Tone tone = Tone::Danger);
/// A title on a banner with folded ends.
LabelledParts Ribbon(Object& parent, const Words& title, Tone tone = Tone::Danger, Vec2 size = {640, 124});

/// What a widget lies on.
enum class Ground
{
    Card,
    Scenery,
};

struct BarParts
{
    Slider& slider;
    Image& fill;
};

/// Drive either the slider (from 0 to 1 until you set its range) or the image's fill. For a caption, add a Small Text
/// to the slider's object.
BarParts ProgressBar(Object& parent, Vec2 size, Tone tone = Tone::Reward, Ground ground = Ground::Card);

enum class Tail
{
    None,
    Down,
    Up,
};

struct BubbleParts
{
    Object& bubble;
    /// A Column.
    Object& body;
    /// Move it sideways to point at something.
    Object& tail;
};

/// A cream speech bubble, as high as what is put in its body.
BubbleParts Bubble(Object& parent, float width, Tail tail = Tail::Down);
} // namespace kit
