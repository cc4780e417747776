/*
 * Loads named colours from a text file and derives shades from them. The constructor fills the
 * map, one entry per line; Find and AccentOf then go through EntryOf, which throws on an unknown
 * name. Channels are floats from 0 to 1 until Hex rounds them to bytes. An accent is kept as a
 * name, so it may refer to a later line.
 */
#include "tile_art/palette.h"

#include "tile_art/text_file.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace TileArt
{
namespace
{
Paint ParseHex(const std::string& hex)
{
    const unsigned long value = std::stoul(hex, nullptr, 16);
    const auto channel = [value](int shift) { return static_cast<float>(value >> shift & 0xff) / 255; };
    return {channel(16), channel(8), channel(0)};
}
} // namespace

Paint Paint::Lighter(float amount) const
{
    return {std::lerp(red, 1.0f, amount), std::lerp(green, 1.0f, amount), std::lerp(blue, 1.0f, amount)};
}

Paint Paint::Darker(float amount) const
{
    // The weak channels fall faster than the strongest, and green fastest: scaling all alike turns yellow to mud.
    const float strongest = std::max({red, green, blue, 0.01f});
    // Nonzero only when red and green both exceed blue: 1 for pure yellow, 0 for grey.
    const float yellowness = std::max(0.0f, std::min(red, green) - blue);
    const auto darken = [&](float channel) {
        // The 0.01 floor on strongest keeps this division valid for black. Pure yellow at amount
        // 0.5 gets red 0.5 and green 0.5 * 0.75 = 0.375.
        return strongest * std::pow(channel / strongest, 1 + 1.5f * amount) * (1 - amount);
    };
    return {darken(red), darken(green) * (1 - 0.5f * amount * yellowness), darken(blue)};
}

std::string Paint::Hex() const
{
    return fmt::format("{:02x}{:02x}{:02x}", std::lround(red * 255), std::lround(green * 255), std::lround(blue * 255));
}

Palette::Palette(const std::filesystem::path& file)
{
    for (const std::vector<std::string>& words : ReadWordsByLine(file))
    {
        if (words.size() != 3)
            throw std::runtime_error("The colour " + words.front() + " needs a value and an accent");
        // A repeated name replaces the earlier entry.
        m_entries[words[0]] = {ParseHex(words[1]), words[2]};
    }
}

const Palette::Entry& Palette::EntryOf(const std::string& name) const
{
    const auto found = m_entries.find(name);
    if (found == m_entries.end())
        throw std::runtime_error("There is no colour called " + name);
    return found->second;
}
} // namespace TileArt
