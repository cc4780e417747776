// Labels, in the font of the player's language.
#pragma once

#include "engine/scene/object.h"
#include "localisation/phrase_key.h"
#include "scenes/kit/theme.h"

#include <string_view>

class Label;

namespace kit
{
/// What a label says: a phrase, which follows the language by itself, or plain text. A label that the game writes to
/// starts as plain text, usually "".
struct Words
{
    Words() = default;
    Words(Zelmor::Glinterra::PhraseKey key) : phrase(key) {}
    Words(const char* plain) : text(plain) {}
    Words(std::string plain) : text(std::move(plain)) {}

    Zelmor::Glinterra::PhraseKey phrase;
    std::string text;
};

/// Sizes itself. In a Column it is as wide as the column and as high as its lines; in a Row it is one line, as wide as
/// its text; anywhere else it fills the parent.
Label& Text(Object& parent, const Words& words, TextRole role = TextRole::Body);
Label& Text(Object& parent, const Words& words, const TextStyle& style);

/// Wraps and shrinks to fit a box of its own.
Label& Text(Object& parent, const Words& words, TextRole role, Vec2 box);
Label& Text(Object& parent, const Words& words, const TextStyle& style, Vec2 box);

/// Takes the room that is left in a Row, starting from the left: the words beside an icon or a switch. It is as high as
/// `lines` lines, and higher when its words need more.
Label& FlexText(Object& row, const Words& words, TextRole role = TextRole::Body, int lines = 2);

/// One line that the game writes as `lead` followed by up to all of `tail`, such as dots that count a wait. It starts
/// where the whole of it would start if it were centred, so that the words stand still while the tail grows.
Label& GrowingText(Object& parent, const Words& lead, const Words& tail, const TextStyle& style);

/// Makes it one line that ends in an ellipsis when it is too long: for nicknames.
Label& CutToFit(Label& label);
} // namespace kit
