// Objects that arrange their children and size themselves to them. Inactive and floating children take no room.
#pragma once

#include "engine/graphics/text.h"
#include "engine/scene/object.h"
#include "scenes/kit/theme.h"

class ScrollView;

namespace kit
{
/// From the left, centred, as high as its tallest child. In a Column it is as wide as the column; anywhere else it is
/// as wide as its children.
Object& Row(Object& parent, float gap = GAP);
/// A row of a size of its own.
Object& Row(Object& parent, Vec2 size, float gap = GAP);

/// From the top, as high as its children. In a Column it is as wide as the column, in a Row it takes a share of the
/// room that is left, and anywhere else it is CONTENT_WIDTH wide until you call SetWidth.
Object& Column(Object& parent, float gap = GAP);

Object& Grid(Object& parent, int columns, Vec2 cell, float gap = 16);

/// Arranges nothing: a place in which to pin things, or to lay one over another.
Object& Box(Object& parent, Vec2 size);
/// Empty room in a Row or Column.
Object& Space(Object& parent, float length);
/// Takes the room that is left in a Row, and so pushes its neighbours apart.
Object& Spring(Object& row);

/// Room between a Row's or Column's edge and its children.
Object& Pad(Object& container, Insets padding);

/// A padded Column on a cream card.
Object& Card(Object& parent, float gap = GAP);
/// A padded Column in a hollow of a card.
Object& Well(Object& parent, float gap = GAP);
/// A padded Row on a plate: an entry of a list.
Object& PlateRow(Object& parent, Tone tone = Tone::Cream);

struct ScrollListParts
{
    ScrollView& view;
    /// A Column.
    Object& content;
};

/// In a Column it is as wide as the column and `height` high. Anywhere else it fills the parent.
ScrollListParts ScrollList(Object& parent, float height = 0, float gap = 12);

bool IsRow(const Object& object);
bool IsColumn(const Object& object);
} // namespace kit
