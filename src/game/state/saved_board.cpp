/*
 * Stores the unmatched tiles of a board as separate preferences and rebuilds level entries from
 * them. Saving clears the earlier board, then writes the level, the timer and a group of keys for
 * each tile. Loading walks the level's own entries, so ids come from the level and only positions
 * and special tiles from the store. The key that is a bare index shows that the tile was saved;
 * its value isn't read back.
 */
#include "game/state/saved_board.h"

#include "engine/base/log.h"
#include "game/board/board_manager.h"
#include "game/board/tile.h"
#include "game/controller/game_manager.h"
#include "game/level/level.h"
#include "game/state/data.h"
#include "platform/preferences/preferences.h"
#include "platform/services.h"

#include <algorithm>
#include <limits>

namespace Zelmor::Glinterra
{
using namespace Data::ConstStrings;

namespace
{
// A tile's keys are its index, alone and followed by each of these.
constexpr char X[] = "x";
constexpr char Y[] = "y";
constexpr char SPECIAL_TILE[] = "SpecialTile";
constexpr char SPECIAL_TILE_TYPE[] = "SpecialTileType";

/// The stored keys that are an index followed by `suffix`.
std::vector<std::string> TileKeys(std::string_view suffix)
{
    // The list is complete before DeleteKeys deletes anything, so deletions don't disturb the
    // search.
    std::vector<std::string> keys = platform::Use<platform::Preferences>().Keys();
    std::erase_if(keys, [suffix](std::string_view key) {
        // A key of digits alone gives npos, which min turns into the key's size; substr then
        // yields an empty suffix instead of throwing. "12SpecialTile" has index length 2 and
        // matches SPECIAL_TILE but not SPECIAL_TILE_TYPE, since the whole rest is compared.
        const std::size_t indexLength = std::min(key.find_first_not_of("-0123456789"), key.size());
        return indexLength == 0 || key.substr(indexLength) != suffix;
    });
    return keys;
}

void DeleteKeys()
{
    Data::Delete(SAVED_LEVEL);
    Data::Delete(SAVE_TIMER);
    for (const char* suffix : {"", X, Y, SPECIAL_TILE, SPECIAL_TILE_TYPE})
        std::ranges::for_each(TileKeys(suffix), Data::Delete);
}

void SaveTile(const Zelmor_Tile& tile)
{
    const std::string key = std::to_string(tile.index);
    // The cell's position: the tile may be in the middle of a slide.
    const Vec2 position = tile.NodeReference()->Position();
    // Tile 12 fills "12", "12x" and "12y", and a special one "12SpecialTile" and
    // "12SpecialTileType" as well. LoadTile builds the same names.
    Data::Save(key, tile.index);
    Data::SaveFloat(key + X, position.x);
    Data::SaveFloat(key + Y, position.y);
    if (tile.HaveSpecialTile())
    {
        Data::Save(key + SPECIAL_TILE, 1);
        Data::Save(key + SPECIAL_TILE_TYPE, static_cast<int>(tile.SpecialTileType()));
    }
}

Zelmor_LevelData LoadTile(const Zelmor_LevelData& entry, const std::string& key)
{
    const auto coordinate = [&](const char* axis) {
        // A missing coordinate reads as infinity, so it can't pass for a real position such as 0.
        return platform::Use<platform::Preferences>().GetFloat(key + axis, std::numeric_limits<float>::infinity());
    };
    Zelmor_LevelData tile(entry.Id(), {coordinate(X), coordinate(Y)}, entry.Index());
    if (Data::LoadInt(key + SPECIAL_TILE) == 1)
    {
        const auto type = ToSpecialTileKind(Data::LoadInt(key + SPECIAL_TILE_TYPE, -1));
        if (!type)
            throw LevelError(fmt::format("tile {} carries an unknown special tile", key));
        tile.Set(true, *type);
    }
    return tile;
}
} // namespace

void Data::SaveLevel()
{
    std::vector<Handle<Zelmor_Tile>> tiles = BoardManager->GridTiles();
    std::erase_if(tiles, [](const auto& tile) { return tile->IsMatched(); });
    // This return comes before the deletion, so an empty board leaves the stored one as it was.
    if (tiles.empty())
        return;

    // Tiles matched since the last save would otherwise keep their keys and come back on loading.
    DeleteKeys();
    Save(SAVED_LEVEL, CurrentLevel());
    SaveFloat(SAVE_TIMER, GameManager->CurrentTime());
    for (const auto& tile : tiles)
        SaveTile(*tile);
    Log::Info("Level {} saved!", CurrentLevel());
}

void Data::DeleteSavedLevel()
{
    if (!IsExist(SAVED_LEVEL))
        return;
    DeleteKeys();
    Log::Info("Saved Level Data Deleted!");
}

std::vector<Zelmor_LevelData> LoadSavedTiles(std::span<const Zelmor_LevelData> level)
{
    std::vector<Zelmor_LevelData> tiles;
    for (const Zelmor_LevelData& entry : level)
    {
        if (const std::string key = std::to_string(entry.Index()); Data::IsExist(key))
            tiles.push_back(LoadTile(entry, key));
    }
    if (tiles.empty())
        throw LevelError("it has no tiles");
    // Ten stored indices of which the level knows eight give 8 against 10, a sign that the save
    // belongs to another layout.
    if (tiles.size() != TileKeys("").size())
        throw LevelError("it has tiles that the level lacks");
    CheckPaired(tiles);
    return tiles;
}
} // namespace Zelmor::Glinterra
