// One search for the route of at most two bends between two nodes. It knows nothing of tiles.
#pragma once

#include "game/search/node_grid.h"

#include <vector>

namespace Zelmor::Glinterra
{
class Zelmor_Path
{
public:
    static constexpr int MAX_CORNER_COUNT = 2;

    /// Both ends have to be marked free.
    Zelmor_Path(NodeGrid& grid, Zelmor_Node& start, Zelmor_Node& end) : m_grid(grid), startT(start), endT(end) {}

    void Find();
    bool Valid() const { return !m_path.empty(); }
    /// From the start to the end, both included. A match gives a star for each.
    const std::vector<Zelmor_Node*>& GetPath() const { return m_path; }

    /// One pass of the search, layer by layer of bends. It leaves its result on the nodes and returns `end`.
    Zelmor_Node& DijkstrasAlgo(Zelmor_Node& start, Zelmor_Node& end);
    /// The nodes from `node` back to where its pass began.
    static std::vector<Zelmor_Node*> CreatePath(Zelmor_Node& node);
    static bool IsSameDirection(Cell first, Cell second);

private:
    NodeGrid& m_grid;
    Zelmor_Node& startT;
    Zelmor_Node& endT;
    std::vector<Zelmor_Node*> m_path;
};
} // namespace Zelmor::Glinterra
