// Writes a sheet of each tile set, of the avatars and of the backgrounds: in colour, and below that in grey.

#include "contact_sheet/tile_face.h"
#include "game/art/tile_art.h"
#include "game/state/data.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <filesystem>

namespace ContactSheet
{
namespace
{
using namespace Zelmor::Glinterra;

// Opaque, as Paste needs of its target.
constexpr std::uint32_t PAPER = 0xff35536b;
constexpr int GAP = 4;
constexpr int TILE_COLUMNS = 15;
constexpr int BACKGROUND_COLUMNS = 9;

Bitmap InGrey(Bitmap bitmap)
{
    for (std::uint32_t& pixel : bitmap.pixels)
    {
        // The weights add up to 100, so white stays 255; pure green becomes 59 * 255 / 100 = 150.
        const int grey = (30 * Channel(pixel, 16) + 59 * Channel(pixel, 8) + 11 * Channel(pixel, 0)) / 100;
        // The multiplication copies the grey into all three colour bytes, as 0x96 into 0x969696.
        // Alpha stays, so see-through parts blend with the paper as they do in colour.
        pixel = (pixel & 0xff000000) | grey * 0x010101;
    }
    return bitmap;
}

// The first cell sets the spacing for all, so the list must not be empty and the cells should
// share one size.
Bitmap Arrange(const std::vector<Bitmap>& cells, int columns)
{
    const int count = static_cast<int>(cells.size());
    // Rounds up: 32 cells in 15 columns take 46 / 15 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    const int stepX = cells.front().width + GAP;
    const int stepY = cells.front().height + GAP;
    // Twice the rows, for the grey copies; the extra GAP is the margin at the right and the
    // bottom.
    Bitmap sheet = Filled(columns * stepX + GAP, 2 * rows * stepY + GAP, PAPER);
    for (int i = 0; i < count; ++i)
    {
        const int left = GAP + i % columns * stepX;
        const int top = GAP + i / columns * stepY;
        Paste(sheet, cells[i], left, top);
        // The grey copy keeps its column and goes `rows` lines down: with 3 rows, a cell of row 1
        // is repeated in row 4.
        Paste(sheet, InGrey(cells[i]), left, top + rows * stepY);
    }
    return sheet;
}

Bitmap TileSheet(const std::string& name, int side)
{
    std::vector<Bitmap> tiles;
    for (const Picture& picture : LoadTileSet(name))
        tiles.push_back(OnTileFace(picture, side));
    // Has to come before Arrange, which reads the first cell. Names from the command line are
    // first checked here.
    if (tiles.empty())
        throw std::runtime_error("There is no tile set called " + name);
    return Arrange(tiles, TILE_COLUMNS);
}

Bitmap BackgroundSheet(int side)
{
    std::vector<Bitmap> scenes;
    for (int number = 1; number <= Data::TOTAL_BACKGROUND_COUNT; ++number)
    {
        const Picture picture(fmt::format("backgrounds/bg{}", number));
        const Vec2 size = picture.NativeSize();
        // Four tile sides high, 240 pixels at the default size; the width follows from the
        // picture's own proportions.
        const int height = 4 * side;
        scenes.push_back(picture.Rasterise(static_cast<int>(static_cast<float>(height) * size.x / size.y), height));
    }
    return Arrange(scenes, BACKGROUND_COLUMNS);
}

std::vector<std::string> AllSheets()
{
    // The list's first entry gets no sheet, and the list must have at least that one.
    std::vector<std::string> names(Data::TileSetList().begin() + 1, Data::TileSetList().end());
    names.insert(names.end(), {"avatars", "backgrounds"});
    return names;
}
} // namespace
} // namespace ContactSheet

int main(int argumentCount, char** arguments)
{
    using namespace ContactSheet;

    std::filesystem::path folder;
    std::vector<std::string> names = AllSheets();
    int side = 60;
    CLI::App options("Writes contact sheets of Glinterra's pictures");
    options.add_option("folder", folder, "Where to write them")->required();
    options.add_option("sheets", names, "Tile sets, avatars or backgrounds; all of them by default");
    options.add_option("--size", side, "A tile's side in pixels")->check(CLI::Range(16, 512));
    // Returns from main here on bad arguments or a call for help.
    CLI11_PARSE(options, argumentCount, arguments);

    try
    {
        std::filesystem::create_directories(folder);
        // Avatars load like a tile set; only the backgrounds have a layout of their own. An error
        // stops the run, but sheets already saved stay.
        for (const std::string& name : names)
            (name == "backgrounds" ? BackgroundSheet(side) : TileSheet(name, side)).SavePng(folder / (name + ".png"));
        return 0;
    }
    catch (const std::exception& error)
    {
        fmt::print(stderr, "contact_sheet: {}\n", error.what());
        return 1;
    }
}
