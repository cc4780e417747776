// The named colours of the drawn tiles, and the lighter and darker shades that follow from each.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace TileArt
{
struct Paint
{
    float red = 0;
    float green = 0;
    float blue = 0;

    /// An amount of 0 keeps the colour; 1 gives white.
    Paint Lighter(float amount) const;
    /// An amount of 0 keeps the colour; 1 gives black. The hue deepens on the way.
    Paint Darker(float amount) const;
    std::string Hex() const;
};

class Palette
{
public:
    explicit Palette(const std::filesystem::path& file);

    bool Has(const std::string& name) const { return m_entries.contains(name); }

    /// Throws for a name that the palette lacks.
    Paint Find(const std::string& name) const { return EntryOf(name).paint; }

    /// The name of the colour that stands out on the named one.
    const std::string& AccentOf(const std::string& name) const { return EntryOf(name).accent; }

private:
    struct Entry
    {
        Paint paint;
        std::string accent;
    };

    const Entry& EntryOf(const std::string& name) const;

    std::map<std::string, Entry> m_entries;
};
} // namespace TileArt
