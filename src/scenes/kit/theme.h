// The game's look in names and numbers: tones, colours, text styles, sizes and the drawing order.
#pragma once

#include "engine/graphics/picture.h"
#include "engine/graphics/text.h"

namespace kit
{
/// A colour by what it means.
enum class Tone
{
    /// Green: goes on.
    Primary,
    /// Gold: a rewarded ad, a prize.
    Reward,
    /// Blue.
    Neutral,
    /// Violet.
    Booster,
    /// Coral: danger, or a hard level.
    Danger,
    /// Grey.
    Locked,
    /// Cards and tiles.
    Cream,
};

struct Palette
{
    Color top;
    Color bottom;
    Color lip;
};

Palette PaletteOf(Tone tone);

/// The picture with its gradient stops of the classes "top" and "bottom", and the `color` of "lip", in that tone.
Picture Toned(Picture picture, Tone tone);

namespace Colors
{
inline constexpr Color INK = Color::Hex(0x1d2b53);
/// Small print on cream.
inline constexpr Color SOFT_INK = Color::Hex(0x86602f);
inline constexpr Color GOLD = Color::Hex(0xffe066);
/// Rays over a dimmed scene; gold would turn grey on its blue.
inline constexpr Color SKYLIGHT = Color::Hex(0xb8e4ff, 0.5f);
/// Bars along the screen's edge.
inline constexpr Color NAVY = Color::Hex(0x2a3d85);
/// What a counter or a board lies on, over scenery.
inline constexpr Color GLASS = INK.WithAlpha(0.55f);
/// Glass that holds faint pictures, so that the scenery doesn't show through them.
inline constexpr Color SMOKED_GLASS = INK.WithAlpha(0.82f);
inline constexpr Color DIM = Color::Hex(0x10206a, 0.8f);
} // namespace Colors

enum class TextRole
{
    // Ink, for cream.
    Heading,
    Body,
    Note,
    // White with an outline, for colour and scenery. From the largest to the smallest.
    Display,
    Title,
    Outlined,
    Small,
    /// Gold with an outline: an amount won.
    Prize,
};

TextStyle StyleOf(TextRole role);
/// White, outlined in the tone's lip colour, for text that lies on that tone. On cream it is plain ink.
TextStyle StyleOn(Tone tone, float size);

/// Sorting orders of canvases. There is room to add a few to each.
namespace Order
{
inline constexpr int SCENERY = -200;
inline constexpr int BOARD = -100;
inline constexpr int HUD = 100;
inline constexpr int WINDOW = 200;
inline constexpr int POPUP = 300;
/// Flying rewards, pointing hands and passing messages.
inline constexpr int EFFECTS = 400;
/// Consent, ads and whatever else lies over the whole game.
inline constexpr int SYSTEM = 500;
} // namespace Order

/// The bottom of the screen belongs to the banner.
inline constexpr float BANNER_HEIGHT = 80;
/// Between the screen's edge and what is pinned to it.
inline constexpr float MARGIN = 20;
inline constexpr float GAP = 20;
/// As wide as content gets on the narrowest screen.
inline constexpr float CONTENT_WIDTH = 660;

inline constexpr Vec2 SMALL_BUTTON{240, 84};
inline constexpr Vec2 MEDIUM_BUTTON{360, 108};
inline constexpr Vec2 LARGE_BUTTON{440, 132};
inline constexpr float SMALL_ICON_BUTTON = 84;
inline constexpr float MEDIUM_ICON_BUTTON = MEDIUM_BUTTON.y;
} // namespace kit

namespace Zelmor::Glinterra
{
using kit::TextRole;
using kit::Tone;
} // namespace Zelmor::Glinterra
