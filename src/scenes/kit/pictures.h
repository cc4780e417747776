// Pictures, and the surfaces that other things lie on.
#pragma once

#include "engine/scene/object.h"
#include "scenes/kit/icon.h"

class Image;

namespace kit
{
/// An icon or any picture, fitted into a square or a box. Pass `{}` for one that the game sets later.
Image& Art(Object& parent, Artwork artwork, float size);
Image& Art(Object& parent, Artwork artwork, Vec2 size);

/// An icon on a glossy ball: the way to show a glyph on cream.
Object& Medallion(Object& parent, Artwork icon, Tone tone = Tone::Neutral, float size = 72);

/// A round frame for an avatar. Returns the image inside it; the frame is that image's parent.
Image& Portrait(Object& parent, float size, Tone tone = Tone::Neutral);

/// Covers the parent, keeping its shape: a background.
Image& Scenery(Object& parent, Picture picture = {});

// Each of these paints the object itself, at whatever size it has or takes: `kit::PaintPlate(kit::Row(list))`.

/// The cream card of a popup.
Image& PaintCard(Object& object);
/// A small raised tile with a lip: a row of a list, an item of a grid.
Image& PaintPlate(Object& object, Tone tone = Tone::Cream);
/// A hollow in a card, which groups what lies in it.
Image& PaintWell(Object& object);
/// The outline of something chosen.
Image& PaintFrame(Object& object, Tone tone = Tone::Primary);
/// A glossy ball with a lip, like a level on the map.
Image& PaintDisc(Object& object, Tone tone);
/// A capsule with a rim, like the level's timer.
Image& PaintChip(Object& object, Tone tone = Tone::Cream);
Image& PaintPill(Object& object, Color color = Colors::GLASS);
Image& PaintRounded(Object& object, Color color = Colors::GLASS, float radius = 28);
Image& PaintFlat(Object& object, Color color);
/// A picture that is scaled to the height and stretched between its two ends, each `cap` of its own units wide.
Image& PaintCapsule(Object& object, Picture picture, float cap = 50);
} // namespace kit
