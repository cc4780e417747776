// One drawn entry of sets.txt, such as "cone:pink:sprinkles".
#pragma once

#include <string>
#include <vector>

namespace TileArt
{
class Palette;

struct Recipe
{
    /// An entry that starts with an ASCII letter is a recipe; any other is an emoji.
    static bool IsRecipe(const std::string& entry);
    static Recipe Parse(const std::string& entry, const std::string& setName, const Palette& palette);

    /// With its folder: "icecream/cone".
    std::string silhouette;
    /// Colour names; empty for a silhouette whose colours are all its own.
    std::string main;
    std::string accent;
    std::vector<std::string> decorations;
    /// What the silhouette's text element says.
    std::string text;
};
} // namespace TileArt
