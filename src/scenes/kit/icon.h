// The game's icons, by name.
#pragma once

#include "scenes/kit/theme.h"

namespace kit
{
enum class Icon
{
    // White glyphs, outlined in the tone that they lie on.
    Back,
    Bell,
    Camera,
    Chat,
    Close,
    Document,
    Globe,
    Help,
    Home,
    Info,
    Like,
    Mail,
    Music,
    Next,
    Pause,
    Pencil,
    Person,
    Play,
    Plus,
    Retry,
    Settings,
    Share,
    Shield,
    Sound,
    Tick,
    Vibration,
    // In colours of their own.
    Bomb,
    Brush,
    Clock,
    Crown,
    Duel,
    Flame,
    Freeze,
    Gem,
    Gift,
    GiftOpen,
    /// Its fingertip is at HAND_TIP.
    Hand,
    Hint,
    House,
    Lock,
    Medal,
    Shuffle,
    Star,
    StarEmpty,
    Ticket,
    Trophy,
    Video,
    Wheel,
};

/// The pivot that makes the hand point at its position.
inline constexpr Vec2 HAND_TIP{0.42f, 0.96f};

Picture PictureOf(Icon icon);

/// What a widget shows: an icon, any picture, or nothing.
class Artwork
{
public:
    Artwork() = default;
    Artwork(Icon icon);
    Artwork(Picture picture) : m_picture(picture) {}

    Picture GetPicture() const { return m_picture; }
    /// As it looks when it lies on that tone.
    Picture On(Tone tone) const { return m_glyph && tone != Tone::Cream ? Toned(m_picture, tone) : m_picture; }
    bool IsGlyph() const { return m_glyph; }

    explicit operator bool() const { return static_cast<bool>(m_picture); }

private:
    Picture m_picture;
    bool m_glyph = false;
};
} // namespace kit

namespace Zelmor::Glinterra
{
using kit::Icon;
} // namespace Zelmor::Glinterra
