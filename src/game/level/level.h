// A level file: the board's size and tiles, its gravity and its time limit.
#pragma once

#include "game/level/gravity_type.h"
#include "game/level/level_data.h"
#include "game/search/cell.h"

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Zelmor::Glinterra
{
/// Says why a level file or a saved board can't be played.
class LevelError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class Zelmor_Level
{
public:
    static constexpr int MAX_TILE_ID = 30;

    struct Time
    {
        int _min = 0;
        int _sec = 0;
        bool _noTimer = false;

        int Seconds() const { return _min * 60 + _sec; }
    };

    Zelmor_Level() = default;
    /// Throws LevelError when the parts don't make a level that can be cleared.
    Zelmor_Level(GridSize size, GravityType gravity, Time time, std::vector<Zelmor_LevelData> tiles);

    /// Missing values read as 0, false or empty. Throws LevelError when the text is malformed or inconsistent.
    static Zelmor_Level FromJson(std::string_view text);
    std::string ToJson() const;

    GridSize BoardSize() const { return _size; }
    GravityType BoardGravity() const { return _gravity; }
    const Time& LevelTime() const { return _levelTime; }
    /// One entry for each cell, in reading order.
    const std::vector<Zelmor_LevelData>& TileData() const { return _levelData; }

private:
    GridSize _size;
    GravityType _gravity = GravityType::NONE;
    Time _levelTime;
    std::vector<Zelmor_LevelData> _levelData;
};

/// The number in a tile id; 0 when the text is not a plain decimal number.
int TileNumber(std::string_view id);

/// What a tile matches by: its number, or 0 for a naughty tile, since those match only each other.
int MatchKind(const Zelmor_LevelData& tile);

/// Throws LevelError when some tile would be left over.
void CheckPaired(std::span<const Zelmor_LevelData> tiles);
} // namespace Zelmor::Glinterra
