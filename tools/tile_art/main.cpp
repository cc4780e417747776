// Paints the drawn tiles from assets/tiles, and writes for each set the list of pictures that the game reads.

#include "tile_art/painter.h"
#include "tile_art/text_file.h"

#include <fmt/core.h>

namespace TileArt
{
namespace
{
using Sets = std::map<std::string, std::vector<std::string>>;

// A heading such as "[fruit]" names the set that the words on the following lines join, in order.
// A heading that comes twice continues its set, and one with no words after it makes no set at
// all.
Sets ReadSets(const std::filesystem::path& file)
{
    Sets sets;
    std::string name;
    for (const std::vector<std::string>& words : ReadWordsByLine(file))
    {
        if (words.front().starts_with('['))
            name = words.front().substr(1, words.front().size() - 2);
        else
            sets[name].insert(sets[name].end(), words.begin(), words.end());
    }
    return sets;
}

void MakeSets(const std::filesystem::path& sources, const std::filesystem::path& output)
{
    const Palette palette(sources / "colours.txt");
    for (const auto& [name, entries] : ReadSets(sources / "sets.txt"))
    {
        std::string index;
        int number = 0;
        for (const std::string& entry : entries)
        {
            // Every entry counts, drawn or not, so a picture's number is its place in the set: a
            // drawn third entry of "fruit" becomes "fruit/03".
            const std::string picture = fmt::format("{}/{:02}", name, ++number);
            const bool isDrawn = Recipe::IsRecipe(entry);
            if (isDrawn)
            {
                const Recipe recipe = Recipe::Parse(entry, name, palette);
                WriteText(output / (picture + ".svg"), Painter::PaintPicture(recipe, palette, sources));
            }
            // The list keeps the order of the entries. A drawn one appears as the path of its
            // picture without the extension, any other just as it was written.
            index += (isDrawn ? "tiles/" + picture : entry) + '\n';
        }
        WriteText(output / (name + ".txt"), index);
    }
}
} // namespace
} // namespace TileArt

int main(int argumentCount, char** arguments)
{
    try
    {
        // Thrown inside the try block, so that wrong usage is reported like any other failure and
        // also ends with 1.
        if (argumentCount != 3)
            throw std::runtime_error("Expected the folder of the sources and the folder to write to");
        TileArt::MakeSets(arguments[1], arguments[2]);
        return 0;
    }
    catch (const std::exception& error)
    {
        fmt::print(stderr, "tile_art: {}\n", error.what());
        return 1;
    }
}
