/*
 * Turns the grid's inner cell numbers, from 0 up, into pointers to nodes that the grid goes on
 * owning.
 */
#include "game/board/tile_grid.h"

namespace Zelmor::Glinterra
{
std::vector<Zelmor_Node*> Zelmor_TileGrid::List()
{
    if (_tileBg)
        _tileBg->SetActive(true);

    std::vector<Zelmor_Node*> cells;
    for (int number = 0; number < m_grid.Size().CellCount(); ++number)
        cells.push_back(&m_grid.At(m_grid.Size().InnerCell(number)));
    return cells;
}
} // namespace Zelmor::Glinterra
