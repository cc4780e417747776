/*
 * Lays out a board's nodes row by row, ring included, links each to its neighbours and turns their
 * walkable marks into bit masks. The constructor fills the whole vector before it links anything,
 * because the links are raw pointers into it. Lookup by cell relies on the same row order.
 */
#include "game/search/node_grid.h"

#include <algorithm>
#include <cmath>

namespace Zelmor::Glinterra
{
namespace
{
constexpr float POSITION_TOLERANCE = 0.001f;
} // namespace

NodeGrid::NodeGrid(GridSize size) : m_size(size)
{
    // Ring centres are pulled in to this limit, while inner ones already lie within it: with 4
    // columns, column 0 moves from -250 to -220 and column 1 stays at -150.
    const Vec2 limit = size.Extent() / 2 + Vec2{RING_OFFSET, RING_OFFSET};
    m_nodes.reserve(GridSize{size.columns + 2, size.rows + 2}.CellCount());
    for (int row = 0; row < size.rows + 2; ++row)
    {
        for (int column = 0; column < size.columns + 2; ++column)
        {
            const Cell cell{column, row};
            const Vec2 centre = size.PositionOf(cell);
            const Vec2 position{std::clamp(centre.x, -limit.x, limit.x), std::clamp(centre.y, -limit.y, limit.y)};
            m_nodes.emplace_back(cell, position).SetWalkable(!size.IsInner(cell));
        }
    }
    SetNodeAdjacent();
}

void NodeGrid::SetNodeAdjacent()
{
    for (Zelmor_Node& node : m_nodes)
    {
        for (const Cell step : {Cell{-1, 0}, Cell{0, 1}, Cell{1, 0}, Cell{0, -1}})
        {
            const Cell next = node.ArrayPosition() + step;
            if (next.column >= 0 && next.column < m_size.columns + 2 && next.row >= 0 && next.row < m_size.rows + 2)
                node.AddNeighbourNode(At(next));
        }
    }
}

Zelmor_Node* NodeGrid::InnerNodeAt(Vec2 position)
{
    const auto found = std::ranges::find_if(m_nodes, [&](const Zelmor_Node& node) {
        const Vec2 offset = node.Position() - position;
        return std::abs(offset.x) < POSITION_TOLERANCE && std::abs(offset.y) < POSITION_TOLERANCE;
    });
    // A match on the ring is turned down here, just like no match at all.
    return found != m_nodes.end() && m_size.IsInner(found->ArrayPosition()) ? &*found : nullptr;
}

Occupancy NodeGrid::Snapshot() const
{
    Occupancy occupancy(m_size);
    for (const Zelmor_Node& node : m_nodes)
    {
        if (!node.IsWalkable())
            occupancy.Take(node.ArrayPosition());
    }
    return occupancy;
}
} // namespace Zelmor::Glinterra
