/*
 * Turns tones and text roles into actual colours and styles. Palettes are the base: Toned writes
 * one into a picture as CSS, and StyleOn borrows its lip colour for an outline. Both switches
 * leave one case to the return after them, so Cream and Body are also what a value outside the
 * enum gets.
 */
#include "scenes/kit/theme.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace kit
{
namespace
{
constexpr Palette Hex(std::uint32_t top, std::uint32_t bottom, std::uint32_t lip)
{
    return {Color::Hex(top), Color::Hex(bottom), Color::Hex(lip)};
}

// Drops alpha. Rounding matters: 0x7b is stored as about 0.482, and cutting off a product just
// under 123 would give 7a. Channels have to lie between 0 and 1, since 1.1 would print three
// digits.
std::string Css(Color color)
{
    const auto byte = [](float channel) { return std::lround(channel * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b));
}

TextStyle Plain(float size, Color color)
{
    TextStyle style;
    style.size = size;
    style.color = color;
    return style;
}

// Outline and shadow grow with the size within limits. Size 24 would get an outline of 2.28 and is
// raised to 2.5; size 72 would get 6.84 and is held at 6, with its shadow cut from 4.32 to 4.
TextStyle Outlined(float size, Color color, Color outline)
{
    TextStyle style = Plain(size, color);
    style.outlineColor = outline;
    style.outlineWidth = std::clamp(size * 0.095f, 2.5f, 6.0f);
    style.shadowDepth = std::min(size * 0.06f, 4.0f);
    return style;
}
} // namespace

Palette PaletteOf(Tone tone)
{
    switch (tone)
    {
    case Tone::Primary: return Hex(0x7be36b, 0x37b34a, 0x1f7d33);
    case Tone::Reward: return Hex(0xffe066, 0xffb020, 0xc47500);
    case Tone::Neutral: return Hex(0x6cc8ff, 0x2f8cf0, 0x1a58b0);
    case Tone::Booster: return Hex(0xb39bff, 0x7a55f0, 0x4c2fb0);
    case Tone::Danger: return Hex(0xff9385, 0xf0524a, 0xb02a2e);
    case Tone::Locked: return Hex(0xd5dcea, 0xa6b1c8, 0x727e9a);
    case Tone::Cream: break;
    }
    return Hex(0xfffdf6, 0xffefcf, 0xd3a465);
}

Picture Toned(Picture picture, Tone tone)
{
    const Palette palette = PaletteOf(tone);
    // Doubled braces come out as single ones, and the lone pairs take the colours, so Primary
    // starts with ".top { stop-color: #7be36b }".
    return picture.Styled(fmt::format(".top {{ stop-color: {} }} .bottom {{ stop-color: {} }} .lip {{ color: {} }}",
                                      Css(palette.top), Css(palette.bottom), Css(palette.lip)));
}

TextStyle StyleOf(TextRole role)
{
    switch (role)
    {
    case TextRole::Heading: return Plain(40, Colors::INK);
    case TextRole::Note: return Plain(24, Colors::SOFT_INK);
    case TextRole::Display: return Outlined(72, Color::White(), Colors::INK);
    case TextRole::Title: return Outlined(48, Color::White(), Colors::INK);
    case TextRole::Outlined: return Outlined(34, Color::White(), Colors::INK);
    case TextRole::Small: return Outlined(24, Color::White(), Colors::INK);
    case TextRole::Prize: return Outlined(52, Colors::GOLD, Colors::INK);
    case TextRole::Body: break;
    }
    return Plain(30, Colors::INK);
}

TextStyle StyleOn(Tone tone, float size)
{
    // White on gold needs a darker edge than gold's own lip.
    constexpr Color BRONZE = Color::Hex(0xa35a00);

    // Cream is nearly white itself, so white letters would be lost on it.
    if (tone == Tone::Cream)
        return Plain(size, Colors::INK);
    return Outlined(size, Color::White(), tone == Tone::Reward ? BRONZE : PaletteOf(tone).lip);
}
} // namespace kit
