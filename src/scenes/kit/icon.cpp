/*
 * Maps each Icon to its picture under ui/icons and wraps it as an Artwork, which also remembers
 * whether the icon is a glyph to be toned.
 */
#include "scenes/kit/icon.h"

#include <string>

namespace kit
{
namespace
{
// Splits the enum by order: whatever stands before Bomb is a glyph. An icon put into the wrong
// half of the enum would be toned when it shouldn't be, or the reverse.
constexpr Icon FIRST_IN_COLOR = Icon::Bomb;

std::string FileName(Icon icon)
{
    // Without a default case, so that a compiler can warn when a new icon has no name here.
    switch (icon)
    {
    case Icon::Back: return "back";
    case Icon::Bell: return "bell";
    case Icon::Camera: return "camera";
    case Icon::Chat: return "chat";
    case Icon::Close: return "close";
    case Icon::Document: return "document";
    case Icon::Globe: return "globe";
    case Icon::Help: return "help";
    case Icon::Home: return "home";
    case Icon::Info: return "info";
    case Icon::Like: return "like";
    case Icon::Mail: return "mail";
    case Icon::Music: return "music";
    case Icon::Next: return "next";
    case Icon::Pause: return "pause";
    case Icon::Pencil: return "pencil";
    case Icon::Person: return "person";
    case Icon::Play: return "play";
    case Icon::Plus: return "plus";
    case Icon::Retry: return "retry";
    case Icon::Settings: return "settings";
    case Icon::Share: return "share";
    case Icon::Shield: return "shield";
    case Icon::Sound: return "sound";
    case Icon::Tick: return "tick";
    case Icon::Vibration: return "vibration";
    case Icon::Bomb: return "bomb";
    case Icon::Brush: return "brush";
    case Icon::Clock: return "clock";
    case Icon::Crown: return "crown";
    case Icon::Duel: return "duel";
    case Icon::Flame: return "flame";
    case Icon::Freeze: return "freeze";
    case Icon::Gem: return "gem";
    case Icon::Gift: return "gift";
    case Icon::GiftOpen: return "gift_open";
    case Icon::Hand: return "hand";
    case Icon::Hint: return "hint";
    case Icon::House: return "house";
    case Icon::Lock: return "lock";
    case Icon::Medal: return "medal";
    case Icon::Shuffle: return "shuffle";
    case Icon::Star: return "star";
    case Icon::StarEmpty: return "star_empty";
    case Icon::Ticket: return "ticket";
    case Icon::Trophy: return "trophy";
    case Icon::Video: return "video";
    case Icon::Wheel: return "wheel";
    }
    // Reached only by a value that is no enumerator.
    return {};
}
} // namespace

// GiftOpen becomes "ui/icons/gift_open".
Picture PictureOf(Icon icon)
{
    return Picture("ui/icons/" + FileName(icon));
}

// Back is a glyph and Gem is not. Artwork::On tones only glyphs, and an Artwork made from a plain
// Picture is never one.
Artwork::Artwork(Icon icon) : m_picture(PictureOf(icon)), m_glyph(icon < FIRST_IN_COLOR) {}
} // namespace kit
