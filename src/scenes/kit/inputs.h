// Switches, tabs and text fields.
#pragma once

#include "scenes/kit/texts.h"

class TextInput;
class Toggle;

namespace kit
{
/// A sliding on/off switch. It starts off.
Toggle& Switch(Object& parent);
/// The child of a Switch that is active while it is off.
Object& OffMarker(const Toggle& toggle);

/// A groove for tabs. In a Column it is as wide as the column, anywhere else CONTENT_WIDTH.
Object& TabBar(Object& parent);
/// One tab of a TabBar; the first is on. Its page, if it has one, is active exactly while it is on.
Toggle& Tab(Object& bar, const Words& caption, Handle<Object> page = {});

/// A toggle with no look until you build one on its Face.
Toggle& BareToggle(Object& parent, Vec2 size);
/// Keeps the object active exactly while the toggle is on.
void ShowWhileOn(Toggle& toggle, Object& object);

TextInput& TextField(Object& parent, const Words& placeholder, float width = 440);
} // namespace kit
