// The board of a level: which tile stands on which node, whether they take taps, and what can still be matched.
#pragma once

#include "engine/scene/component.h"
#include "game/level/gravity_type.h"
#include "game/level/level_data.h"
#include "game/search/node_grid.h"
#include "game/state/latch.h"

#include <optional>
#include <span>
#include <vector>

class Line;

namespace Zelmor::Glinterra
{
class Zelmor_Star;
class Zelmor_Tile;
class Zelmor_TileGrid;

class Zelmor_BoardManager final : public Component
{
public:
    using TilePair = std::pair<Zelmor_Tile*, Zelmor_Tile*>;

    // The nodes, from BuildNodeBoard on.
    void BuildNodeBoard(GridSize size);
    bool IsBuilt() const { return static_cast<bool>(m_nodeBoard); }
    Zelmor_TileGrid& NodeBoard() const { return *m_nodeBoard; }
    NodeGrid& Grid() const;
    GridSize BoardSize() const { return Grid().Size(); }
    std::span<Zelmor_Node> GridNodes() const { return Grid().Nodes(); }

    /// The tiles on the board, matched ones included until they are removed. None of the handles is empty.
    std::vector<Handle<Zelmor_Tile>>& GridTiles() { return _gridTiles; }
    /// Lists the tiles under `boardParent` in the order of their indexes.
    void SetGridsToList();
    /// Links each tile with the node at its position.
    void SetNodeTileReference();
    void SetTileAdjacent();
    /// Marks exactly the nodes without a tile as free.
    void UpdateWalkableNode();

    /// Links the two both ways, and clears the tile's old node unless another tile has taken that already.
    static void Link(Zelmor_Tile& tile, Zelmor_Node& node);
    /// Links them, and slides the tile there.
    static void MoveTile(Zelmor_Tile& tile, Zelmor_Node& node, float seconds);
    /// From now on nothing picks the tile and its cell is free. It stays in GridTiles until it is removed.
    void TakeOutOfPlay(Zelmor_Tile& tile);
    void RemoveTile(Zelmor_Tile& tile);
    void RemoveTile(Zelmor_Tile& tile1, Zelmor_Tile& tile2);
    bool ContainsSpecialTile(SpecialTileKind type) const;

    /// The first joinable pair in the order of GridTiles. Matched and frozen tiles are passed over.
    std::optional<TilePair> FindValidMatch() const;
    /// Also true when no tile is left in play, since such a board needs no shuffle.
    bool IsValidMatchExist() const;
    /// No tile is left in play: the board is won, though the last ones may still be on their way out.
    bool AllTilesTaken() const;
    void ShuffleIfStuck();
    /// One move of the opponent in a duel.
    void PlayValidMatch();
    /// The nodes of the last path found, ends included.
    int LatestPathLength() const { return latestPathLength; }
    void SetLatestPathLength(int length) { latestPathLength = length; }

    /// False while the tiles are switched off or hidden, selection is blocked, a shuffle runs or a popup is open.
    bool AcceptsTaps() const;
    void SetActiveTiles(bool active) { m_tilesActive = active; }
    /// Keeps taps away for that long, whatever SetActiveTiles is told meanwhile.
    void StartSetActiveTilesSequence(float seconds);
    /// Clears the selection.
    void Reset();
    static void StopHintAnimation(bool enableAnimator);

    Glinterra::GravityType GravityType() const { return _gravityType; }
    void SetGravityType(Glinterra::GravityType type) { _gravityType = type; }
    void ActivateGravity(const std::vector<Zelmor_Node*>& freedNodes);

    void SpawnCorrectFx(const Zelmor_Tile& tile1, const Zelmor_Tile& tile2) const;
    Line& InstantiateLinePath() const;
    static void DestroyObject(Object& object, float seconds) { object.DestroyAfter(seconds); }

    Latch TileSelectionBlocked;
    Latch BoostersBlocked;
    /// Held while the tiles are shuffled. Nothing else selects, moves or removes a tile meanwhile: whatever would,
    /// waits for it, the opponent of a duel too.
    Latch Shuffling;
    /// Raised by ShuffleIfStuck when tiles are left in play and no two of them can be joined.
    Event<> ShuffleNeeded;

    /// The parent of the tiles. It is given the placement of the node board, so the two share their coordinates.
    Handle<Object> boardParent;
    Handle<Object> nodeParent;
    std::function<Zelmor_TileGrid&(Object& parent, GridSize size)> nodeBoardTemplate;
    Template<Line> _linePath;
    Template<Object> correctFX;
    Template<Zelmor_Star> starTemplate;

private:
    void OnCreate() override;
    Routine BlockSelection(float seconds);

    /// A step towards the side to which the next shift packs the whole board; none when it stays as it is.
    std::optional<Cell> NextPackingSide();
    void CloseGaps(const std::vector<Zelmor_Node*>& freedNodes, Cell side);
    void PackAll(Cell side);
    void PackLine(Cell target, Cell side);

    Handle<Zelmor_TileGrid> m_nodeBoard;
    std::vector<Handle<Zelmor_Tile>> _gridTiles;
    Glinterra::GravityType _gravityType = Glinterra::GravityType::NONE;
    /// How often a turning or alternating gravity has shifted.
    int m_gravityTurn = 0;
    int latestPathLength = 0;
    bool m_tilesActive = true;
};
} // namespace Zelmor::Glinterra
