/*
 * Turns a board drawn as text into a level and starts the game on it. StartBoard parses the
 * drawing, puts the level into the generator's static Substitute and goes on to StartLevel, which
 * fills in the preferences and launches. Rows reads the running board back in the same notation,
 * so a test can compare the two.
 */
#include "support/level_test.h"

#include "game/level/level_generator.h"

#include <algorithm>
#include <cctype>

namespace Zelmor::Glinterra
{
using namespace Data::ConstStrings;

namespace
{
Zelmor_LevelData TileFor(char mark, Vec2 position, int index)
{
    // The id is the letter's place in the alphabet: 'C' and 'c' both give 3, and 'c' is also
    // frozen. '@' and '.' are no letters and get MAX_TILE_ID.
    const int id = std::isalpha(mark) ? std::toupper(mark) - 'A' + 1 : Zelmor_Level::MAX_TILE_ID;
    Zelmor_LevelData tile(std::to_string(id), position, index);
    if (mark == '@')
        tile.Set(true, SpecialTileKind::NAUGHTY);
    else if (std::islower(mark))
        tile.Set(true, SpecialTileKind::FROZEN);
    return tile;
}

void StoreTile(const Zelmor_LevelData& tile, platform::MemoryPreferences::Entries& entries)
{
    const std::string key = std::to_string(tile.Index());
    entries[key] = tile.Index();
    entries[key + "x"] = tile.Position().x;
    entries[key + "y"] = tile.Position().y;
    if (tile.HaveSpecialTile())
    {
        entries[key + "SpecialTile"] = 1;
        entries[key + "SpecialTileType"] = static_cast<int>(tile.SpecialTileType());
    }
}
} // namespace

LevelTest::~LevelTest()
{
    // Substitute is static and would otherwise give the next test this board.
    Zelmor_LevelGenerator::Substitute.reset();
}

void LevelTest::StartLevel(int level, Launch launch)
{
    launch.scene = GAME_SCENE;
    // emplace keeps what the launch already stores, here and for the flags below, so a test can
    // choose another level or leave an introduction unseen.
    launch.preferences.emplace(CURRENT_LEVEL, level);
    for (const char* flag : {TILE_BOMB_INIT, TILE_FROZEN_INIT, TILE_NAUGHTY_INIT, SHUFFLE_INIT, HINT_INIT, BOMB_INIT,
                             FREEZE_INIT, SHOW_RATE_US})
        launch.preferences.emplace(flag, 0);
    Start(launch);
}

void LevelTest::StartBoard(const Drawing& drawing, Launch launch)
{
    std::string marks = drawing.rows;
    // Counts the blanks while removing them: "ABC CBA" has one, so there are 2 rows, and 6 marks /
    // 2 make 3 columns. Rows must be equally long with a single blank between them, since an extra
    // blank would count as a row.
    const int rows = static_cast<int>(std::erase(marks, ' ')) + 1;
    const GridSize size{static_cast<int>(marks.size()) / rows, rows};
    // A level file has no empty cells, so a board with some is one that the player comes back to.
    const bool hasGaps = marks.find('.') != std::string::npos;
    // emplace returns the entry whether it is new or was there before, so the saved level always
    // equals the current one.
    if (hasGaps)
        launch.preferences[SAVED_LEVEL] = launch.preferences.emplace(CURRENT_LEVEL, 1).first->second;

    std::vector<Zelmor_LevelData> tiles;
    for (int index = 0; index < size.CellCount(); ++index)
    {
        const Cell cell = size.InnerCell(index);
        Zelmor_LevelData& tile = tiles.emplace_back(TileFor(marks[index], size.PositionOf(cell), index));
        // Has to come before StoreTile, or the saved board would lack the bomb.
        if (std::ranges::count(drawing.bombs, cell) > 0)
            tile.Set(true, SpecialTileKind::BOMB);
        // An empty cell is one with no stored entry. The level below still holds a tile for it.
        if (hasGaps && marks[index] != '.')
            StoreTile(tile, launch.preferences);
    }
    const Zelmor_Level level(size, drawing.gravity, {0, drawing.seconds, drawing.seconds == 0}, tiles);
    // Set before the launch, because the game takes its board from here as it starts.
    Zelmor_LevelGenerator::Substitute = {"drawn.json", level.ToJson()};
    StartLevel(1, launch);
}

void LevelTest::TapPair(Cell first, Cell second)
{
    Tap(TileAt(first));
    Tap(TileAt(second));
}

std::string LevelTest::Rows()
{
    const GridSize size = Board().BoardSize();
    std::string rows;
    for (int number = 0; number < size.CellCount(); ++number)
    {
        if (number > 0 && number % size.columns == 0)
            rows += ' ';
        // InnerCell numbers the cells as in StartBoard, so both texts have the same order. Bombs
        // have no mark of their own.
        const auto& tile = Board().Grid().At(size.InnerCell(number)).TileReference();
        if (!tile)
            rows += '.';
        else if (tile->Id() == NAUGHTY_ID)
            rows += '@';
        else
            rows += static_cast<char>((tile->Carries(SpecialTileKind::FROZEN) ? 'a' : 'A') + tile->Number() - 1);
    }
    return rows;
}
} // namespace Zelmor::Glinterra
