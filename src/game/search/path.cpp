#include "game/search/path.h"

#include <algorithm>
#include <array>
#include <queue>

namespace Zelmor::Glinterra
{
namespace
{
int Dot(Cell first, Cell second)
{
    return first.column * second.column + first.row * second.row;
}

Cell ArrivalDirection(const Zelmor_Node& node)
{
    const Zelmor_Node* parent = node.GetParentNode();
    return parent ? node.ArrayPosition() - parent->ArrayPosition() : Cell{};
}

/// A way to reach a node by one step from its neighbour.
struct Candidate
{
    Cell step;
    int bends;
    int distance;
};

bool Improves(const Candidate& candidate, const Zelmor_Node& node, const Zelmor_Node& end)
{
    if (candidate.bends != node.GetWeight())
        return candidate.bends < node.GetWeight();
    if (candidate.distance != node.Distance)
        return candidate.distance < node.Distance;
    // Both steps are one cell long, so the larger product is the smaller angle towards the end.
    const Cell towardsEnd = end.ArrayPosition() - node.ArrayPosition();
    return Dot(candidate.step, towardsEnd) > Dot(ArrivalDirection(node), towardsEnd);
}

void Take(const Candidate& candidate, Zelmor_Node& node, Zelmor_Node& parent)
{
    node.SetParentNode(&parent);
    node.SetWeight(candidate.bends);
    node.Distance = candidate.distance;
}

using Queues = std::array<std::queue<Zelmor_Node*>, Zelmor_Path::MAX_CORNER_COUNT + 1>;

void Expand(Zelmor_Node& node, const Zelmor_Node& end, Queues& queues)
{
    node.Explored = true;
    const Cell arrival = ArrivalDirection(node);
    for (Zelmor_Node* next : node.GetNeighbourNode())
    {
        const Cell step = next->ArrayPosition() - node.ArrayPosition();
        const int bends = node.GetWeight() + (Zelmor_Path::IsSameDirection(arrival, step) ? 0 : 1);
        const Candidate candidate{step, bends, node.Distance + 1};
        if (next->Explored || !next->IsWalkable())
        {
            if (next == &end && bends == end.GetWeight() && candidate.distance < end.Distance)
                Take(candidate, *next, node);
        }
        else if (Improves(candidate, *next, end))
        {
            Take(candidate, *next, node);
            if (bends <= Zelmor_Path::MAX_CORNER_COUNT)
                queues[bends].push(next);
        }
    }
}
} // namespace

void Zelmor_Path::Find()
{
    m_path.clear();
    if (DijkstrasAlgo(startT, endT).GetWeight() <= MAX_CORNER_COUNT)
    {
        m_path = CreatePath(endT);
        std::ranges::reverse(m_path);
    }
    else if (DijkstrasAlgo(endT, startT).GetWeight() <= MAX_CORNER_COUNT)
    {
        m_path = CreatePath(startT);
    }
    else
    {
        // A pass keeps one way into each node, and now and then both passes keep the wrong one.
        for (const Cell cell : m_grid.Snapshot().BestRoute(startT.ArrayPosition(), endT.ArrayPosition()))
            m_path.push_back(&m_grid.At(cell));
    }
}

Zelmor_Node& Zelmor_Path::DijkstrasAlgo(Zelmor_Node& start, Zelmor_Node& end)
{
    for (Zelmor_Node& node : m_grid.Nodes())
        node.ResetNode();

    // The first step always counts as a turn, which brings it to no bends.
    start.SetWeight(-1);
    start.Distance = 0;
    Queues queues;
    queues[0].push(&start);
    // A step never takes a bend away, so a queue that has run empty stays so.
    for (auto& queue : queues)
    {
        for (; !queue.empty(); queue.pop())
            Expand(*queue.front(), end, queues);
    }
    return end;
}

std::vector<Zelmor_Node*> Zelmor_Path::CreatePath(Zelmor_Node& node)
{
    constexpr std::size_t MAX_STEPS = 1000;
    std::vector<Zelmor_Node*> path{&node};
    while (path.back()->GetParentNode() && path.size() <= MAX_STEPS)
        path.push_back(path.back()->GetParentNode());
    return path;
}

bool Zelmor_Path::IsSameDirection(Cell first, Cell second)
{
    const bool areParallel = first.column * second.row == first.row * second.column;
    return first != Cell{} && areParallel && Dot(first, second) >= 0;
}
} // namespace Zelmor::Glinterra
