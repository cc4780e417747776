// The two tiles that the player has selected; either may still be missing.
#pragma once

#include "engine/scene/handle.h"

namespace Zelmor::Glinterra
{
class Zelmor_Tile;

class Zelmor_TileMatchData
{
public:
    Zelmor_TileMatchData() = default;
    Zelmor_TileMatchData(Handle<Zelmor_Tile> first, Handle<Zelmor_Tile> second)
        : _firstSelectedTile(std::move(first)), _secondSelectedTile(std::move(second))
    {
    }

    const Handle<Zelmor_Tile>& FirstSelectedTile() const { return _firstSelectedTile; }
    void SetFirstSelectedTile(Handle<Zelmor_Tile> tile) { _firstSelectedTile = std::move(tile); }
    const Handle<Zelmor_Tile>& SecondSelectedTile() const { return _secondSelectedTile; }
    void SetSecondSelectedTile(Handle<Zelmor_Tile> tile) { _secondSelectedTile = std::move(tile); }

    /// Both are there and have the same id.
    bool IsMatch() const;

private:
    Handle<Zelmor_Tile> _firstSelectedTile;
    Handle<Zelmor_Tile> _secondSelectedTile;
};
} // namespace Zelmor::Glinterra
