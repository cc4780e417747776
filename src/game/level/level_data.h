// One tile of a level file.
#pragma once

#include "engine/base/geometry.h"

#include <optional>
#include <string>
#include <utility>

namespace Zelmor::Glinterra
{
/// Level files and saved boards store the numbers.
enum class SpecialTileKind
{
    BOMB = 0,
    FROZEN = 1,
    NAUGHTY = 2,
};

constexpr std::optional<SpecialTileKind> ToSpecialTileKind(int number)
{
    if (number < 0 || number > static_cast<int>(SpecialTileKind::NAUGHTY))
        return std::nullopt;
    return static_cast<SpecialTileKind>(number);
}

class Zelmor_LevelData
{
public:
    struct SpecialTileLevelData
    {
        bool _haveSpecialTile = false;
        SpecialTileKind _type = SpecialTileKind::BOMB;

        void Set(bool haveSpecialTile, SpecialTileKind type) { *this = {haveSpecialTile, type}; }
    };

    explicit Zelmor_LevelData(int index = 0) : _index(index) {}
    Zelmor_LevelData(std::string id, Vec2 position, int index = 0)
        : _id(std::move(id)), _position(position), _index(index)
    {
    }

    /// A decimal number from 1, as text. Tiles match when these texts are equal.
    const std::string& Id() const { return _id; }
    Vec2 Position() const { return _position; }
    /// Tells the tiles of one level apart, in the board's list and in a saved board.
    int Index() const { return _index; }
    bool HaveSpecialTile() const { return _specialTileData._haveSpecialTile; }
    SpecialTileKind SpecialTileType() const { return _specialTileData._type; }
    bool Carries(SpecialTileKind type) const { return HaveSpecialTile() && SpecialTileType() == type; }

    void Set(std::string id, Vec2 position)
    {
        _id = std::move(id);
        _position = position;
    }
    void Set(bool haveSpecialTile, SpecialTileKind type) { _specialTileData.Set(haveSpecialTile, type); }

private:
    std::string _id;
    Vec2 _position;
    int _index = 0;
    SpecialTileLevelData _specialTileData;
};
} // namespace Zelmor::Glinterra
