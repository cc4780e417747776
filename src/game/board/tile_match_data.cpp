/*
 * Compares the two picked tiles by id, testing both handles before following either.
 */
#include "game/board/tile_match_data.h"

#include "game/board/tile.h"

namespace Zelmor::Glinterra
{
bool Zelmor_TileMatchData::IsMatch() const
{
    return _firstSelectedTile && _secondSelectedTile && _firstSelectedTile->Id() == _secondSelectedTile->Id();
}
} // namespace Zelmor::Glinterra
