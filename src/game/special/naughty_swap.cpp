// The naughty tile's hop to a neighbouring cell.
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "game/board/board_manager.h"
#include "game/board/tile.h"
#include "game/special/special_tile.h"
#include "game/state/data.h"

#include <algorithm>

namespace Zelmor::Glinterra
{
Routine Zelmor_SpecialTile::Swap()
{
    Zelmor_BoardManager& board = *Data::BoardManager;
    // Held by this routine, so they are let go however it ends, also when the tile goes first.
    const Hold selection = board.TileSelectionBlocked.Take();
    const Hold boosters = board.BoostersBlocked.Take();
    Log::Info("Booster blocked by swap");
    co_await Seconds(Naughty::SWAP_DELAY);
    while (board.Shuffling)
        co_await NextFrame();

    Zelmor_Tile& tile = *_tileReference;
    Log::Info("SWAP...");
    if (Zelmor_Node* target = tile.IsMatched() ? nullptr : ChooseSwapNode())
    {
        Zelmor_Node& from = *tile.NodeReference();
        if (const Handle<Zelmor_Tile> other = target->TileReference())
            Zelmor_BoardManager::MoveTile(*other, from, SWAP_DURATION);
        Zelmor_BoardManager::MoveTile(tile, *target, SWAP_DURATION);
    }
    board.SetTileAdjacent();
    board.UpdateWalkableNode();
    Log::Info("Booster unblocked by swap");
    board.ShuffleIfStuck();
}

Zelmor_Node* Zelmor_SpecialTile::ChooseSwapNode() const
{
    const Zelmor_Node& node = *_tileReference->NodeReference();
    const std::vector<Zelmor_Node*>& neighbours = node.GetNeighbourNode();
    const GridSize size = Data::BoardManager->BoardSize();
    for (std::size_t attempt = 0; attempt < neighbours.size(); ++attempt)
    {
        const int index = Random::Shared().Range(0, static_cast<int>(neighbours.size()));
        Zelmor_Node* candidate = neighbours[index];
        const Zelmor_Tile* other = candidate->TileReference().Get();
        const bool isFree =
            other ? !other->Carries(Type::NAUGHTY) && !other->IsMatched() : !IsTakenByMatchedTile(*candidate);
        if (isFree && size.IsInner(candidate->ArrayPosition()))
        {
            Log::Info("{},{} {}", candidate->ArrayPosition().column, candidate->ArrayPosition().row, index);
            return candidate;
        }
    }
    return nullptr;
}

// A matched tile leaves its cell at once, but stands there until it is removed: nothing else may move in meanwhile.
bool Zelmor_SpecialTile::IsTakenByMatchedTile(const Zelmor_Node& node)
{
    return std::ranges::any_of(Data::BoardManager->GridTiles(), [&node](const auto& tile) {
        return tile->IsMatched() && tile->NodeReference() == &node;
    });
}
} // namespace Zelmor::Glinterra
