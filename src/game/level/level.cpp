/*
 * Refuses boards whose parts don't fit together, by throwing LevelError. The constructor checks
 * the size, then the tiles, then gravity and time. Tiles are counted by match kind, with 0 kept
 * for naughty tiles, so the ids have to be checked before the pairs are.
 */
#include "game/level/level.h"

#include "game/search/occupancy.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>

namespace Zelmor::Glinterra
{
namespace
{
// Match kinds run up to MAX_TILE_ID, so raising it past what Occupancy can hold stops the build.
static_assert(Zelmor_Level::MAX_TILE_ID <= Occupancy::MAX_KIND);

void CheckSize(GridSize size, std::size_t tileCount)
{
    if (std::min(size.columns, size.rows) < 1 || std::max(size.columns, size.rows) > GridSize::MAX_SIDE)
        throw LevelError(fmt::format("a board can't have {} columns and {} rows", size.columns, size.rows));
    if (std::cmp_not_equal(size.CellCount(), tileCount))
        throw LevelError(fmt::format("{} tiles don't fill a {}x{} board", tileCount, size.columns, size.rows));
}

void CheckTiles(const std::vector<Zelmor_LevelData>& tiles)
{
    std::vector<int> indexes;
    for (const auto& tile : tiles)
    {
        // An id that is no plain number comes back as 0 and fails here, so CheckPaired can take 0
        // to mean naughty.
        const int number = TileNumber(tile.Id());
        if (number < 1 || number > Zelmor_Level::MAX_TILE_ID)
            throw LevelError(fmt::format("the id \"{}\" is not from 1 to {}", tile.Id(), Zelmor_Level::MAX_TILE_ID));
        indexes.push_back(tile.Index());
    }
    std::ranges::sort(indexes);
    if (const auto twice = std::ranges::adjacent_find(indexes); twice != indexes.end())
        throw LevelError(fmt::format("two tiles have the index {}", *twice));
    CheckPaired(tiles);
}
} // namespace

Zelmor_Level::Zelmor_Level(GridSize size, GravityType gravity, Time time, std::vector<Zelmor_LevelData> tiles)
    : _size(size), _gravity(gravity), _levelTime(time), _levelData(std::move(tiles))
{
    // The checks read the members, because tiles has been moved from by now.
    CheckSize(_size, _levelData.size());
    CheckTiles(_levelData);
    if (gravity < GravityType::NONE || gravity > GravityType::UP_AND_DOWN)
        throw LevelError(fmt::format("there is no gravity type {}", static_cast<int>(gravity)));
    // A file without a time reads as 0:00 with the timer on and is refused here; it has to set
    // _noTimer.
    if (!time._noTimer && time.Seconds() <= 0)
        throw LevelError("the timer is on but gives no time");
}

int TileNumber(std::string_view id)
{
    int number = 0;
    // An empty id fails the error test first, so front() isn't reached; "12a" stops short of the
    // end and gives 0 as well.
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), number);
    // "07" would look like "7" and yet not match it.
    const bool isPlain = error == std::errc{} && end == id.data() + id.size() && id.front() > '0';
    return isPlain ? number : 0;
}

int MatchKind(const Zelmor_LevelData& tile)
{
    return tile.Carries(SpecialTileKind::NAUGHTY) ? 0 : TileNumber(tile.Id());
}

void CheckPaired(std::span<const Zelmor_LevelData> tiles)
{
    std::array<int, Zelmor_Level::MAX_TILE_ID + 1> counts{};
    for (const auto& tile : tiles)
        ++counts.at(MatchKind(tile));
    // Pairs leave even counts: three tiles with the id 5 make counts[5] odd. Slot 0 holds the
    // naughty tiles and gets its own message.
    const auto odd = std::ranges::find_if(counts, [](int count) { return count % 2 != 0; });
    if (odd == counts.begin())
        throw LevelError("a naughty tile has no partner");
    if (odd != counts.end())
        throw LevelError(fmt::format("a tile with the id {} has no partner", odd - counts.begin()));
}
} // namespace Zelmor::Glinterra
