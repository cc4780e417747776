// The nodes of a board: one for each cell, and a ring around them through which a path can run on the outside.
#pragma once

#include "game/search/node.h"
#include "game/search/occupancy.h"

#include <span>
#include <vector>

namespace Zelmor::Glinterra
{
class NodeGrid
{
public:
    /// How far outside the tiles the ring's nodes lie. It is less than half a cell, to leave the screen to the tiles.
    static constexpr float RING_OFFSET = 20;

    /// The inner nodes start out taken.
    explicit NodeGrid(GridSize size);
    NodeGrid(const NodeGrid&) = delete;
    NodeGrid& operator=(const NodeGrid&) = delete;

    GridSize Size() const { return m_size; }
    /// Row after row from the top, ring included.
    std::span<Zelmor_Node> Nodes() { return m_nodes; }
    Zelmor_Node& At(Cell cell) { return m_nodes.at(cell.row * (m_size.columns + 2) + cell.column); }
    /// Null when no inner node lies there.
    Zelmor_Node* InnerNodeAt(Vec2 position);

    Occupancy Snapshot() const;

private:
    void SetNodeAdjacent();

    GridSize m_size;
    std::vector<Zelmor_Node> m_nodes;
};
} // namespace Zelmor::Glinterra
