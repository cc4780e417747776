/*
 * Plays the board as a finger would: it reads tiles and nodes straight from the board, but acts
 * only through taps, which run engine frames. PlayBoard repeats PlayMove until no tile is in play
 * or no move comes; PlayMove waits for a pair, lets ChooseMove pick one and taps its tiles. The
 * board in Data::BoardManager is shared with the game and can change in any frame, so tiles kept
 * across a tap are held by Handle. BoardFault only compares tiles with nodes.
 */
#include "playtest/bot.h"

#include "engine/engine.h"
#include "game/board/board_manager.h"
#include "game/board/tile.h"
#include "game/controller/game_manager.h"
#include "game/state/data.h"
#include "game/tutorial/tutorial.h"
#include "playtest/player.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace Zelmor::Glinterra;

namespace playtest
{
namespace
{
/// A careful player takes a bomb first, as soon as it can be joined.
std::optional<Zelmor_BoardManager::TilePair> BombPair()
{
    Zelmor_BoardManager& board = *Data::BoardManager;
    // One snapshot serves the whole search, since no frame runs during it. The bomb itself is
    // ruled out below because it would match its own id.
    const Occupancy snapshot = board.Grid().Snapshot();
    for (const auto& bomb : board.GridTiles())
    {
        if (!bomb->IsSelectable() || !bomb->Carries(SpecialTileKind::BOMB))
            continue;
        for (const auto& partner : board.GridTiles())
        {
            if (partner != bomb && partner->IsSelectable() && partner->Id() == bomb->Id() &&
                snapshot.CanJoin(bomb->NodeReference()->ArrayPosition(), partner->NodeReference()->ArrayPosition()))
                return Zelmor_BoardManager::TilePair{bomb.Get(), partner.Get()};
        }
    }
    return std::nullopt;
}

std::optional<Zelmor_BoardManager::TilePair> ChooseMove()
{
    if (const auto pair = BombPair())
        return pair;
    return Data::BoardManager->FindValidMatch();
}
} // namespace

Vec2 PixelOf(const Zelmor_Tile& tile)
{
    // Transforms apply from right to left: board to stage, then stage to pixels. The node's
    // position is used, so the tap goes to the cell wherever the tile itself is drawn.
    const Transform boardToPixels = Engine::Current().StageToPixels() * tile.Owner().Parent()->GlobalTransform();
    return boardToPixels.Apply(tile.NodeReference()->Position());
}

void Tap(const Zelmor_Tile& tile)
{
    Tap(PixelOf(tile));
}

bool BoardAcceptsTaps()
{
    const Handle<Zelmor_BoardManager>& board = Data::BoardManager;
    if (!board || !board->IsBuilt() || !board->AcceptsTaps())
        return false;
    // A tile takes the touches that the UI leaves to the game, by where they are; one that something covers gets none.
    InputRouter& input = Engine::Current().input;
    return std::ranges::any_of(board->GridTiles(), [&input](const auto& tile) {
        return !tile->IsMatched() &&
               input.LeavesToGame(tile->Owner().Parent()->GlobalTransform().Apply(tile->NodeReference()->Position()));
    });
}

bool BoardTakesMoves()
{
    return Data::BoardManager && Data::BoardManager->IsBuilt() && Data::BoardManager->AcceptsTaps() &&
           (!Data::GameManager || !Data::GameManager->IsOver());
}

bool TapTutorialPair()
{
    const auto tutorial = Zelmor_Tutorial::Instance();
    if (!tutorial || !Data::BoardManager)
        return false;
    const std::string asked = std::to_string(tutorial->CurrentSequence());
    // Collected before the first tap, because a tap runs frames that can alter the list being
    // walked. The result is true even when no tile carries the id.
    std::vector<Handle<Zelmor_Tile>> pair;
    for (const auto& tile : Data::BoardManager->GridTiles())
        if (tile && !tile->IsMatched() && tile->Id() == asked)
            pair.push_back(tile);
    // The first tap may already take the pair away.
    for (const auto& tile : pair)
        if (tile)
            Tap(*tile);
    return true;
}

int TilesLeft()
{
    if (!Data::BoardManager)
        return 0;
    const auto isInPlay = [](const auto& tile) { return !tile->IsMatched(); };
    return static_cast<int>(std::ranges::count_if(Data::BoardManager->GridTiles(), isInPlay));
}

bool PlayMove(float limitSeconds)
{
    const Handle<Zelmor_BoardManager>& board = Data::BoardManager;
    const auto hasMove = [&] { return board && board->IsBuilt() && board->AcceptsTaps() && board->FindValidMatch(); };
    // No frame runs between a successful wait and ChooseMove, so the match just found still stands
    // and the result can be dereferenced unchecked.
    if (!WaitUntil(hasMove, limitSeconds))
        return false;

    // Handles, since an opponent or a bomb may take either tile between the taps.
    const auto pair = *ChooseMove();
    const Handle<Zelmor_Tile> first = pair.first;
    const Handle<Zelmor_Tile> second = pair.second;
    if (!first->IsSelected())
        Tap(*first);
    // Something in front of the board took the tap, unless the board itself has just stopped taking them.
    if (first && !first->IsSelected() && !first->IsMatched() && board->AcceptsTaps())
        return false;
    // If the first tile was taken meanwhile, the second tap is skipped and the result is still
    // true, so PlayBoard looks for another move.
    if (first && first->IsSelected() && second)
        Tap(*second);
    return true;
}

bool PlayBoard(const std::function<void()>& afterMove)
{
    while (TilesLeft() > 0 && PlayMove())
    {
        if (afterMove)
            afterMove();
    }
    // TilesLeft is 0 without a board too, so the board is checked to tell a cleared level from a
    // vanished one.
    return Data::BoardManager && TilesLeft() == 0;
}

std::string BoardFault()
{
    Zelmor_BoardManager& board = *Data::BoardManager;
    std::map<std::string, int> counts;
    for (const auto& tile : board.GridTiles())
    {
        if (tile->IsMatched())
            continue;
        ++counts[tile->Id()];
        const Zelmor_Node* node = tile->NodeReference();
        // When two tiles claim one node, the node points back to only one of them, and the other
        // fails here.
        if (!node || node->TileReference() != tile || !board.BoardSize().IsInner(node->ArrayPosition()))
            return fmt::format("tile {} has no cell of its own", tile->index);
    }
    for (const Zelmor_Node& node : board.GridNodes())
    {
        const auto& tile = node.TileReference();
        // A node must be walkable exactly when it is empty: walkable with a tile, or blocked
        // without one, is a fault.
        if (node.IsWalkable() == static_cast<bool>(tile) || (tile && tile->NodeReference() != &node))
            return fmt::format("cell {},{} is wrong about its tile", node.ArrayPosition().column,
                               node.ArrayPosition().row);
    }
    for (const auto& [id, count] : counts)
    {
        if (count % 2 != 0)
            return fmt::format("a tile with the id {} has no partner", id);
    }
    return {};
}
} // namespace playtest
