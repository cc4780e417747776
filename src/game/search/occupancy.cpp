/*
 * Answers whether two cells can be joined with at most two bends by intersecting bit masks instead
 * of walking the board. Take and Free keep a row view and a column view of the same cells in step.
 * The lane methods feed one view or the other to Lanes; CanJoin tests the result for being
 * non-zero, and BestRoute turns each lane into a candidate route. FirstPair runs CanJoin over
 * pieces of equal kind.
 */
#include "game/search/occupancy.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

namespace Zelmor::Glinterra
{
namespace
{
constexpr std::uint32_t Bit(int place)
{
    return std::uint32_t{1} << place;
}

constexpr std::uint32_t BitsBelow(int place)
{
    // The 64-bit shift is needed for place 32, which a side of 30 plus its ring brings up;
    // shifting a 32-bit value by 32 is undefined.
    return static_cast<std::uint32_t>((std::uint64_t{1} << place) - 1);
}

/// The places that can be reached from `place` along a line, `place` included.
std::uint32_t Reach(std::uint32_t line, int place)
{
    // The bit of `place` itself is left out on both sides, so a taken end does not block itself.
    // With bits 1 and 5 taken and place 3, first is 2 and end is 5, which leaves places 2 to 4.
    const int first = std::bit_width(line & BitsBelow(place));
    const int end = std::countr_zero(line & ~BitsBelow(place + 1));
    return BitsBelow(end) & ~BitsBelow(first);
}

struct End
{
    int line;
    int place;
};

std::uint32_t Lanes(std::span<const std::uint32_t> lines, int lineLength, End from, End to)
{
    // Reach can run past the end of the line, where no bit is set, so the lanes are cut to its
    // length.
    std::uint32_t lanes = BitsBelow(lineLength) & Reach(lines[from.line], from.place) & Reach(lines[to.line], to.place);
    const auto [first, last] = std::minmax(from.line, to.line);
    for (int line = first + 1; line < last && lanes != 0; ++line)
        lanes &= ~lines[line];
    return lanes;
}

int Sign(int value)
{
    return (value > 0) - (value < 0);
}

using Corners = std::array<Cell, 4>;

/// Straight stretches first, then steps: the smaller the better.
std::pair<int, int> Cost(const Corners& corners)
{
    std::pair cost{0, 0};
    for (std::size_t i = 1; i < corners.size(); ++i)
    {
        const Cell stretch = corners[i] - corners[i - 1];
        cost.first += stretch == Cell{} ? 0 : 1;
        cost.second += std::abs(stretch.column) + std::abs(stretch.row);
    }
    return cost;
}
} // namespace

Occupancy::Occupancy(GridSize size) : m_size(size) {}

void Occupancy::Take(Cell cell)
{
    m_rows[cell.row] |= Bit(cell.column);
    m_columns[cell.column] |= Bit(cell.row);
}

void Occupancy::Free(Cell cell)
{
    m_rows[cell.row] &= ~Bit(cell.column);
    m_columns[cell.column] &= ~Bit(cell.row);
}

std::uint32_t Occupancy::ColumnLanes(Cell from, Cell to) const
{
    return Lanes(m_rows, m_size.columns + 2, {from.row, from.column}, {to.row, to.column});
}

std::uint32_t Occupancy::RowLanes(Cell from, Cell to) const
{
    return Lanes(m_columns, m_size.rows + 2, {from.column, from.row}, {to.column, to.row});
}

bool Occupancy::CanJoin(Cell from, Cell to) const
{
    // Both views are needed: two taken neighbours in one row share no column lane, but their own
    // row is a row lane.
    return ColumnLanes(from, to) != 0 || RowLanes(from, to) != 0;
}

std::vector<Cell> Occupancy::BestRoute(Cell from, Cell to) const
{
    std::vector<Corners> routes;
    for (auto lanes = ColumnLanes(from, to); lanes != 0; lanes &= lanes - 1)
        routes.push_back({from, {std::countr_zero(lanes), from.row}, {std::countr_zero(lanes), to.row}, to});
    for (auto lanes = RowLanes(from, to); lanes != 0; lanes &= lanes - 1)
        routes.push_back({from, {from.column, std::countr_zero(lanes)}, {to.column, std::countr_zero(lanes)}, to});
    if (routes.empty())
        return {};

    std::vector<Cell> cells{from};
    // Ties go to the earliest candidate: column lanes before row lanes, lower numbers first.
    for (const Cell corner : *std::ranges::min_element(routes, {}, Cost))
    {
        const Cell stretch = corner - cells.back();
        while (cells.back() != corner)
            cells.push_back(cells.back() + Cell{Sign(stretch.column), Sign(stretch.row)});
    }
    return cells;
}

std::optional<std::pair<std::size_t, std::size_t>> Occupancy::FirstPair(std::span<const Piece> pieces) const
{
    // Chaining the pieces of each kind spares comparing every piece with every other.
    const std::size_t none = pieces.size();
    std::vector<std::size_t> nextOfKind(pieces.size());
    std::array<std::size_t, MAX_KIND + 1> firstOfKind;
    firstOfKind.fill(none);
    // Going backwards links each piece to the next one of its kind: kinds 3, 5, 3 give
    // nextOfKind[0] = 2, and the other two hold `none`.
    for (std::size_t i = pieces.size(); i-- > 0;)
        nextOfKind[i] = std::exchange(firstOfKind[pieces[i].kind], i);

    for (std::size_t first = 0; first < pieces.size(); ++first)
    {
        for (std::size_t second = nextOfKind[first]; second != none; second = nextOfKind[second])
        {
            if (CanJoin(pieces[first].cell, pieces[second].cell))
                return std::pair{first, second};
        }
    }
    return std::nullopt;
}
} // namespace Zelmor::Glinterra
