/*
 * Keeps the record of which tile stands on which node, and answers from it what can be matched and
 * whether taps count. The nodes have to be built before SetNodeTileReference looks them up, and
 * SetGridsToList has to run before it too, because it walks that list. Later moves go through Link
 * and removals through TakeOutOfPlay, which keep the node's tile and its walkable flag in step.
 * The neighbour lists are not part of that: they are only renewed by SetTileAdjacent.
 */
#include "game/board/board_manager.h"

#include "core/tweener.h"
#include "engine/graphics/line.h"
#include "engine/motion/animator.h"
#include "game/board/tile.h"
#include "game/board/tile_grid.h"
#include "game/boosters/booster.h"
#include "game/hud/ui_manager.h"
#include "game/state/data.h"
#include "online/duel/duel_mode_manager.h"

#include <algorithm>

namespace Zelmor::Glinterra
{
namespace
{
constexpr float CORRECT_FX_DURATION = 0.5f;

// The node is cleared only while it still holds this very tile. When A and B swap places, A is
// linked to B's node first; B then leaves that node without wiping out A.
void LeaveNode(const Zelmor_Tile& tile)
{
    Zelmor_Node* node = tile.NodeReference();
    if (node && node->TileReference() == &tile)
    {
        node->SetTileReference(nullptr);
        node->SetWalkable(true);
    }
}
} // namespace

void Zelmor_BoardManager::OnCreate()
{
    // The first board to be created stays the shared one.
    if (!Data::BoardManager)
        Data::BoardManager = this;
}

void Zelmor_BoardManager::BuildNodeBoard(GridSize size)
{
    const BuildScope scope;
    m_nodeBoard = nodeBoardTemplate(*nodeParent, size);
}

NodeGrid& Zelmor_BoardManager::Grid() const
{
    return m_nodeBoard->Grid();
}

void Zelmor_BoardManager::SetGridsToList()
{
    std::vector<Zelmor_Tile*> tiles = boardParent->FindAll<Zelmor_Tile>(Search::InactiveToo);
    // Tiles with equal indexes keep the order in which they were found. The order matters later,
    // since FindValidMatch offers its tiles to the search in it.
    std::ranges::stable_sort(tiles, {}, &Zelmor_Tile::index);
    _gridTiles.assign(tiles.begin(), tiles.end());
}

void Zelmor_BoardManager::SetNodeTileReference()
{
    for (const auto& tile : _gridTiles)
    {
        // A tile that lies on no inner node stays unlinked.
        if (Zelmor_Node* node = Grid().InnerNodeAt(tile->Owner().Position()))
            Link(*tile, *node);
    }
}

void Zelmor_BoardManager::SetTileAdjacent()
{
    for (const Zelmor_Node& node : GridNodes())
    {
        Zelmor_Tile* tile = node.TileReference().Get();
        if (!tile)
            continue;
        // Built anew each time, so that neighbours from before a shift don't linger.
        tile->ClearAdjacentTiles();
        for (const Cell step : {Cell{0, 1}, Cell{0, -1}, Cell{1, 0}, Cell{-1, 0}})
        {
            if (const auto& neighbour = Grid().At(node.ArrayPosition() + step).TileReference())
                tile->AddNeighbourNode(neighbour);
        }
    }
}

void Zelmor_BoardManager::UpdateWalkableNode()
{
    for (Zelmor_Node& node : GridNodes())
        node.SetWalkable(!node.TileReference());
}

void Zelmor_BoardManager::Link(Zelmor_Tile& tile, Zelmor_Node& node)
{
    // This has to come first: it finds the old node through the reference that the next line
    // overwrites.
    LeaveNode(tile);
    tile.SetNodeReference(node);
    node.SetTileReference(tile);
    node.SetWalkable(false);
}

void Zelmor_BoardManager::MoveTile(Zelmor_Tile& tile, Zelmor_Node& node, float seconds)
{
    const Vec2 from = tile.Owner().Position();
    const Vec2 to = node.Position();
    Tweener(seconds, {from.x, from.y}, {to.x, to.y}).Play(tile.Owner(), Tweener::TweenerType::POSITION);
    // Linked without waiting for the slide to end, so a search already finds the tile in its new
    // cell.
    Link(tile, node);
}

void Zelmor_BoardManager::TakeOutOfPlay(Zelmor_Tile& tile)
{
    // The selection is dropped as a whole, so that the match data doesn't go on holding a tile
    // that is out of play.
    if (tile.IsSelected())
        Reset();
    tile.m_isMatched = true;
    LeaveNode(tile);
}

void Zelmor_BoardManager::RemoveTile(Zelmor_Tile& tile)
{
    TakeOutOfPlay(tile);
    // Zelmor_Tile::OnDestroy calls this method as well, so a tile that is destroyed elsewhere also
    // leaves the list. For a tile that has already been through here, the erasing finds nothing
    // and LeaveNode sees that the node no longer holds it.
    std::erase_if(_gridTiles, [&](const auto& listed) { return listed == &tile; });
    tile.Owner().Destroy();
}

void Zelmor_BoardManager::RemoveTile(Zelmor_Tile& tile1, Zelmor_Tile& tile2)
{
    RemoveTile(tile1);
    RemoveTile(tile2);
}

bool Zelmor_BoardManager::ContainsSpecialTile(SpecialTileKind type) const
{
    return std::ranges::any_of(_gridTiles, [type](const auto& tile) { return tile->Carries(type); });
}

std::optional<Zelmor_BoardManager::TilePair> Zelmor_BoardManager::FindValidMatch() const
{
    // The two lists are filled in parallel, so an index that the search returns for a piece also
    // names its tile. Skipped tiles must therefore be left out of both.
    std::vector<Zelmor_Tile*> tiles;
    std::vector<Occupancy::Piece> pieces;
    tiles.reserve(_gridTiles.size());
    pieces.reserve(_gridTiles.size());
    for (const auto& handle : _gridTiles)
    {
        Zelmor_Tile& tile = *handle;
        if (!tile.IsSelectable())
            continue;
        tiles.push_back(&tile);
        pieces.push_back({tile.NodeReference()->ArrayPosition(), tile.Number()});
    }

    const auto pair = Grid().Snapshot().FirstPair(pieces);
    if (!pair)
        return std::nullopt;
    return TilePair{tiles[pair->first], tiles[pair->second]};
}

bool Zelmor_BoardManager::IsValidMatchExist() const
{
    // The cheap check comes first and spares a finished board the search.
    return AllTilesTaken() || FindValidMatch();
}

bool Zelmor_BoardManager::AllTilesTaken() const
{
    // This holds for an empty list too, so a board whose tiles have all been removed counts as
    // taken.
    return std::ranges::all_of(_gridTiles, [](const auto& tile) { return tile->IsMatched(); });
}

void Zelmor_BoardManager::ShuffleIfStuck()
{
    if (!IsValidMatchExist())
        ShuffleNeeded.Raise();
}

void Zelmor_BoardManager::PlayValidMatch()
{
    const auto pair = FindValidMatch();
    if (!pair)
        return;

    const auto [first, second] = *pair;
    // The pair is known to be joinable; the duel scores the length of its route.
    first->IsPathValid(*first->NodeReference(), *second->NodeReference(), PathFor::Booster);
    if (Data::IsDuel())
        DuelModeManager::Instance()->OpponentMatched();
    first->InstantMatch(*first, *second);
}

bool Zelmor_BoardManager::AcceptsTaps() const
{
    // Without a UI manager no popup counts as open.
    const bool isPopupOpen = Data::UiManager && Data::UiManager->ActivePopupWindow() != PopupWindowType::None;
    return m_tilesActive && !TileSelectionBlocked && !Shuffling && !isPopupOpen && boardParent->IsActiveInTree();
}

void Zelmor_BoardManager::StartSetActiveTilesSequence(float seconds)
{
    StartRoutine(BlockSelection(seconds));
}

Routine Zelmor_BoardManager::BlockSelection(float seconds)
{
    // The hold is a local of the routine, so it lasts until the wait is over.
    const Hold selection = TileSelectionBlocked.Take();
    co_await Seconds(seconds);
}

void Zelmor_BoardManager::Reset()
{
    Data::DropTileMatchData();
    for (const auto& tile : _gridTiles)
        tile->SetIsSelected(false);
}

void Zelmor_BoardManager::StopHintAnimation(bool enableAnimator)
{
    if (Data::IsTutorial())
        return;

    if (const auto& booster = Zelmor_Booster::Instance())
        booster->SetHintActive(false);
    // Hinted tiles may have been destroyed or matched since the hint was given.
    for (const auto& tile : Data::TileHint)
    {
        if (!tile || tile->IsMatched())
            continue;
        tile->Anim().SetTrigger(Zelmor_Tile::STOP_HINT);
        tile->Anim().SetEnabled(enableAnimator);
    }
}

void Zelmor_BoardManager::SpawnCorrectFx(const Zelmor_Tile& tile1, const Zelmor_Tile& tile2) const
{
    // The effects are children of the tiles' parent, so a tile's local position can be used as it
    // is.
    for (const Zelmor_Tile* tile : {&tile1, &tile2})
        DestroyObject(Instantiate(correctFX, *boardParent).SetPosition(tile->Owner().Position()), CORRECT_FX_DURATION);
}

Line& Zelmor_BoardManager::InstantiateLinePath() const
{
    return Instantiate(_linePath, m_nodeBoard->Owner());
}
} // namespace Zelmor::Glinterra
