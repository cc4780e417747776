// How the tiles shift after a removal. The layout changes at once; the slides only show it.
#include "game/board/board_manager.h"

#include "engine/base/random.h"
#include "game/board/tile.h"

#include <algorithm>
#include <array>

namespace Zelmor::Glinterra
{
namespace
{
constexpr float SHIFT_DURATION = 0.1f;
/// With this many tiles left, or fewer, nothing shifts any more.
constexpr std::size_t FEW_TILES = 10;

// Rows count downwards, so a step down adds to the row.
constexpr Cell TO_RIGHT{1, 0};
constexpr Cell TO_DOWN{0, 1};
constexpr Cell TO_LEFT{-1, 0};
constexpr Cell TO_UP{0, -1};
constexpr std::array CLOCKWISE_SIDES{TO_RIGHT, TO_DOWN, TO_LEFT, TO_UP};

// None for the types whose side is chosen anew at each shift.
std::optional<Cell> FixedSide(GravityType type)
{
    switch (type)
    {
    case GravityType::RIGHT: return TO_RIGHT;
    case GravityType::LEFT: return TO_LEFT;
    case GravityType::DOWN: return TO_DOWN;
    case GravityType::UP: return TO_UP;
    default: return std::nullopt;
    }
}

/// Whether `other` is on the line that runs from `cell` towards `side`.
bool IsBeyond(Cell other, Cell cell, Cell side)
{
    const Cell offset = other - cell;
    // The cross product is zero on the same line, and the dot product below is positive only
    // towards `side`. From cell (2, 3) towards the right, (5, 3) has the offset (3, 0), which
    // gives 0 == 0 and 3 > 0. A cell is not beyond itself, as its dot product is 0.
    const bool isOnLine = offset.column * side.row == offset.row * side.column;
    return isOnLine && offset.column * side.column + offset.row * side.row > 0;
}
} // namespace

void Zelmor_BoardManager::ActivateGravity(const std::vector<Zelmor_Node*>& freedNodes)
{
    if (_gravityType == GravityType::NONE || _gridTiles.size() <= FEW_TILES)
        return;

    if (const auto fixedSide = FixedSide(_gravityType))
        CloseGaps(freedNodes, *fixedSide);
    else if (const auto side = NextPackingSide())
        PackAll(*side);
    // Both steps read the links between nodes and tiles, so they come after the shift has changed
    // those.
    SetTileAdjacent();
    UpdateWalkableNode();
}

std::optional<Cell> Zelmor_BoardManager::NextPackingSide()
{
    // Counted up before the type is looked at, so the shifts that draw at random count too. With
    // CLOCKWISE, turn 5 gives 5 % 4 = 1, which is down.
    const int turn = m_gravityTurn++;
    switch (_gravityType)
    {
    case GravityType::CLOCKWISE: return CLOCKWISE_SIDES[turn % 4];
    case GravityType::COUNTERCLOCKWISE: return std::array{TO_LEFT, TO_DOWN, TO_RIGHT, TO_UP}[turn % 4];
    case GravityType::RIGHT_AND_LEFT: return turn % 2 == 0 ? TO_LEFT : TO_RIGHT;
    case GravityType::UP_AND_DOWN: return turn % 2 == 0 ? TO_DOWN : TO_UP;
    default: break;
    }
    // A draw of 0 leaves the board as it is; 1 to 4 stand for the four sides, hence the index
    // `draw - 1`.
    const int draw = Random::Shared().Range(0, 5);
    return draw == 0 ? std::nullopt : std::optional(CLOCKWISE_SIDES[draw - 1]);
}

void Zelmor_BoardManager::CloseGaps(const std::vector<Zelmor_Node*>& freedNodes, Cell side)
{
    for (const Zelmor_Node* freed : freedNodes)
    {
        const Cell cell = freed->ArrayPosition();
        const auto isFurther = [&](const Zelmor_Node* other) { return IsBeyond(other->ArrayPosition(), cell, side); };
        // Of several freed cells on one line only the furthest packs it, because PackLine covers
        // the ones behind it as well. With columns 2 and 5 freed in a row and the side to the
        // right, 2 is skipped and 5 closes both gaps.
        if (std::ranges::any_of(freedNodes, isFurther))
            continue;

        // If the next cell is already empty, the line moves up into that one too.
        const Cell next = cell + side;
        PackLine(BoardSize().IsInner(next) && !Grid().At(next).TileReference() ? next : cell, side);
    }
}

void Zelmor_BoardManager::PackAll(Cell side)
{
    const GridSize size = BoardSize();
    for (int number = 0; number < size.CellCount(); ++number)
    {
        // A cell whose next step leaves the inner board is the head of a line, so each line is
        // packed once.
        if (const Cell cell = size.InnerCell(number); !size.IsInner(cell + side))
            PackLine(cell, side);
    }
}

// Closes up everything from `target` back to the far end of its line, keeping the order.
void Zelmor_BoardManager::PackLine(Cell target, Cell side)
{
    // `target` is the next place to fill and never falls behind `source`, so a tile moves only
    // into an empty cell. Packing A, gap, B, gap to the right starts at column 4: B goes from 3 to
    // 4, then A from 1 to 3.
    for (Cell source = target; BoardSize().IsInner(source); source = source - side)
    {
        Zelmor_Tile* tile = Grid().At(source).TileReference().Get();
        if (!tile)
            continue;
        if (source != target)
            MoveTile(*tile, Grid().At(target), SHIFT_DURATION);
        target = target - side;
    }
}
} // namespace Zelmor::Glinterra
