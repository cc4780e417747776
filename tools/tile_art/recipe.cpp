/*
 * Splits an entry at its colons into a silhouette and words that are sorted by kind, with the
 * palette deciding which words are colours.
 */
#include "tile_art/recipe.h"

#include "tile_art/palette.h"

#include <sstream>

namespace TileArt
{
bool Recipe::IsRecipe(const std::string& entry)
{
    // Only lowercase a to z counts, and the entry must not be empty.
    return entry.front() >= 'a' && entry.front() <= 'z';
}

Recipe Recipe::Parse(const std::string& entry, const std::string& setName, const Palette& palette)
{
    Recipe recipe;
    std::istringstream words(entry);
    std::getline(words, recipe.silhouette, ':');
    if (recipe.silhouette.find('/') == std::string::npos)
        recipe.silhouette = setName + '/' + recipe.silhouette;

    for (std::string word; std::getline(words, word, ':');)
    {
        // Length is tested first, so a one-character word is text even if the palette has it. A
        // word the palette lacks becomes a decoration, not an error.
        if (word.size() == 1)
            recipe.text = word;
        else if (!palette.Has(word))
            recipe.decorations.push_back(word);
        else
            (recipe.main.empty() ? recipe.main : recipe.accent) = word;
    }
    if (recipe.accent.empty() && !recipe.main.empty())
        recipe.accent = palette.AccentOf(recipe.main);
    return recipe;
}
} // namespace TileArt
