// Buttons. All of them sink and click when pressed, and go grey while they are not interactable.
#pragma once

#include "engine/ui/control.h"
#include "scenes/kit/icon.h"
#include "scenes/kit/texts.h"

class Image;

namespace kit
{
struct ButtonOptions
{
    Artwork icon;
    Artwork trailingIcon;
    /// Without one it is a MEDIUM_BUTTON, which in a Row of a Column takes a share of the room that is left.
    Vec2 size;
};

::Button& Button(Object& parent, const Words& caption, Tone tone = Tone::Primary, const ButtonOptions& options = {});
::Button& IconButton(Object& parent, Artwork icon, Tone tone = Tone::Neutral, float size = MEDIUM_ICON_BUTTON);
::Button& RoundButton(Object& parent, Artwork icon, Tone tone = Tone::Neutral, float size = SMALL_ICON_BUTTON);
/// Gold, with the video mark: it shows a rewarded ad.
::Button& AdButton(Object& parent, const Words& caption, Artwork prize = {}, Vec2 size = {});
/// Only words, for the choice that should not catch the eye: "No, thanks".
::Button& TextButton(Object& parent, const Words& caption, TextRole role = TextRole::Body);
/// Has no look until you build one on its Face.
::Button& BareButton(Object& parent, Vec2 size);
/// Invisible, with a button's click, and fills the parent: "tap anywhere".
::Button& TapArea(Object& parent);

/// Makes any control sink and click. Returns its Face.
Object& MakePressable(::Button& button);

/// The child that sinks. Put on it what should sink with the button: a badge, a lock, a look of your own.
Object& Face(const ::Button& button);
Label& Caption(const ::Button& button);
/// The picture of an IconButton or RoundButton, or the first icon of a Button.
Image& IconOf(const ::Button& button);
void SetTone(const ::Button& button, Tone tone);
} // namespace kit
