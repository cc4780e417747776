// The node board of a level: its nodes, on the object that places and scales them on screen.
#pragma once

#include "engine/scene/component.h"
#include "game/search/node_grid.h"

namespace Zelmor::Glinterra
{
class Zelmor_TileGrid final : public Component
{
public:
    explicit Zelmor_TileGrid(GridSize size) : m_grid(size) {}

    NodeGrid& Grid() { return m_grid; }

    /// Shows the backdrop, and gives the cells that hold the tiles at the start, in reading order.
    std::vector<Zelmor_Node*> List();

    /// Optional.
    Handle<Object> _tileBg;

private:
    NodeGrid m_grid;
};
} // namespace Zelmor::Glinterra
