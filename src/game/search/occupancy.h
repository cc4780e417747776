// Which cells of a board are taken, as bit masks: the exact and fast answer to "can these two be joined?".
#pragma once

#include "game/search/cell.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace Zelmor::Glinterra
{
class Occupancy
{
public:
    static constexpr int MAX_KIND = 30;

    /// A tile as the pair search sees it. Kinds run from 0 to MAX_KIND.
    struct Piece
    {
        Cell cell;
        int kind = 0;
    };

    /// An empty board.
    explicit Occupancy(GridSize size);

    void Take(Cell cell);
    void Free(Cell cell);

    /// Whether a path of at most two bends runs between two cells. The two themselves may be taken.
    bool CanJoin(Cell from, Cell to) const;

    /// The cells of the shortest such path among those of fewest bends, ends included; empty when there is none.
    std::vector<Cell> BestRoute(Cell from, Cell to) const;

    /// The positions in `pieces` of the first two of one kind that can be joined.
    std::optional<std::pair<std::size_t, std::size_t>> FirstPair(std::span<const Piece> pieces) const;

private:
    /// One mask for each row, or for each column, ring included.
    using Masks = std::array<std::uint32_t, GridSize::MAX_SIDE + 2>;

    // Every path of at most two bends leaves both ends along parallel lines and crosses over in one lane between
    // them. These give the lanes that work, one bit each.
    std::uint32_t ColumnLanes(Cell from, Cell to) const;
    std::uint32_t RowLanes(Cell from, Cell to) const;

    GridSize m_size;
    Masks m_rows{};
    Masks m_columns{};
};
} // namespace Zelmor::Glinterra
