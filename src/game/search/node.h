// One cell of the board or of the ring around it, with the marks that a path search leaves on it.
#pragma once

#include "engine/scene/handle.h"
#include "game/search/cell.h"

#include <limits>
#include <vector>

namespace Zelmor::Glinterra
{
class Zelmor_Tile;

class Zelmor_Node
{
public:
    static constexpr int NOT_REACHED = std::numeric_limits<int>::max();

    Zelmor_Node(Cell cell, Vec2 position) : _arrayPosition(cell), m_position(position) {}

    Cell ArrayPosition() const { return _arrayPosition; }
    /// In the board's plane, which the tiles share.
    Vec2 Position() const { return m_position; }

    bool IsWalkable() const { return _walkable; }
    void SetWalkable(bool walkable) { _walkable = walkable; }
    const Handle<Zelmor_Tile>& TileReference() const { return _tileReference; }
    void SetTileReference(Handle<Zelmor_Tile> tile) { _tileReference = std::move(tile); }

    /// Left, below, right, above. The order decides between equally good routes.
    const std::vector<Zelmor_Node*>& GetNeighbourNode() const { return _neighbourNode; }
    void AddNeighbourNode(Zelmor_Node& node) { _neighbourNode.push_back(&node); }

    /// The bends of the best path found to this node.
    int GetWeight() const { return _weight; }
    void SetWeight(int weight) { _weight = weight; }
    Zelmor_Node* GetParentNode() const { return _parentNode; }
    void SetParentNode(Zelmor_Node* parent) { _parentNode = parent; }

    void ResetNode()
    {
        _parentNode = nullptr;
        _weight = NOT_REACHED;
        Distance = NOT_REACHED;
        Explored = false;
    }

    int Distance = NOT_REACHED;
    bool Explored = false;

private:
    bool _walkable = true;
    int _weight = NOT_REACHED;
    Cell _arrayPosition;
    Vec2 m_position;
    Zelmor_Node* _parentNode = nullptr;
    std::vector<Zelmor_Node*> _neighbourNode;
    Handle<Zelmor_Tile> _tileReference;
};
} // namespace Zelmor::Glinterra
