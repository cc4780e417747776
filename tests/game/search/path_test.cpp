/*
 * Compares the two route finders, Zelmor_Path on a node grid and the more compact Occupancy, with
 * a plain exhaustive search. BruteForce gives the best cost between two cells, and CostOf measures
 * a found route in the same terms, rejecting one that is not a legal walk. Drawn pictures fix the
 * choice among equal routes, while random and exhaustive boards check that a route is found
 * exactly when one exists. Cells count from 1, and row or column 0 belongs to the free ring around
 * the board.
 */
#include "game/search/path.h"

#include "engine/base/random.h"

#include <gtest/gtest.h>

#include <iterator>
#include <sstream>

namespace Zelmor::Glinterra
{
namespace
{
// Larger than any real number of bends, so a missing route loses against every legal one when
// costs are compared.
constexpr int NO_ROUTE = 1000;

/// Bends, then nodes.
using Cost = std::pair<int, int>;

/// Tries every walk of up to three straight stretches.
Cost BruteForce(NodeGrid& grid, Cell from, Cell to, Cell heading = {}, Cost cost = {-1, 1})
{
    // The cost starts with -1 bends because the first step differs from the empty heading and adds
    // one. For `A.B` it goes from {-1, 1} through {0, 2} to {0, 3}: no bend, three nodes.
    if (from == to)
        return cost;
    Cost best{NO_ROUTE, 0};
    for (const Zelmor_Node* next : grid.At(from).GetNeighbourNode())
    {
        const Cell step = next->ArrayPosition() - from;
        const Cost further{cost.first + (step == heading ? 0 : 1), cost.second + 1};
        // A walk stops at a third bend, may not turn straight back, and passes only free nodes.
        // The target is excepted, as a tile stands on it. These limits also end the recursion,
        // since a straight stretch can't be longer than the grid.
        if (further.first <= 2 && step + heading != Cell{} && (next->IsWalkable() || next->ArrayPosition() == to))
            best = std::min(best, BruteForce(grid, next->ArrayPosition(), to, step, further));
    }
    return best;
}

/// NO_ROUTE when the cells don't form a walk over free nodes between the two ends.
Cost CostOf(NodeGrid& grid, const std::vector<Cell>& route, Cell from, Cell to)
{
    if (route.size() < 2 || route.front() != from || route.back() != to)
        return {NO_ROUTE, 0};
    int bends = 0;
    for (std::size_t i = 1; i < route.size(); ++i)
    {
        const Cell step = route[i] - route[i - 1];
        // Each step must lead to a direct neighbour. Cells in between must be free, but the last
        // one holds the second tile.
        if (std::abs(step.column) + std::abs(step.row) != 1 || (route[i] != to && !grid.At(route[i]).IsWalkable()))
            return {NO_ROUTE, 0};
        bends += i > 1 && step != route[i - 1] - route[i - 2] ? 1 : 0;
    }
    return {bends, static_cast<int>(route.size())};
}

std::vector<Cell> FindRoute(NodeGrid& grid, Cell from, Cell to)
{
    // Zelmor_Path is given both ends as walkable, so they are opened for the search and closed
    // again afterwards. Both must be tiles on entry, because they are left as taken whatever they
    // were.
    grid.At(from).SetWalkable(true);
    grid.At(to).SetWalkable(true);
    Zelmor_Path path(grid, grid.At(from), grid.At(to));
    path.Find();
    grid.At(from).SetWalkable(false);
    grid.At(to).SetWalkable(false);

    std::vector<Cell> route;
    for (const Zelmor_Node* node : path.GetPath())
        route.push_back(node->ArrayPosition());
    return route;
}

/// Rows from the top: `#` is a tile, and `A` and `B` are the two to join.
std::vector<Cell> RouteIn(const std::string& picture)
{
    std::istringstream stream(picture);
    // Reading by whitespace makes each word a row. The words must be equally long, as the first
    // sets the width.
    const std::vector<std::string> rows(std::istream_iterator<std::string>(stream), {});
    NodeGrid grid({static_cast<int>(rows[0].size()), static_cast<int>(rows.size())});
    std::array<Cell, 2> ends;
    for (int number = 0; number < grid.Size().CellCount(); ++number)
    {
        const Cell cell = grid.Size().InnerCell(number);
        // Inner cells start at 1 and text positions at 0, hence the two subtractions.
        const char mark = rows[cell.row - 1][cell.column - 1];
        grid.At(cell).SetWalkable(mark == '.');
        if (mark == 'A' || mark == 'B')
            ends.at(mark - 'A') = cell;
    }
    return FindRoute(grid, ends[0], ends[1]);
}

/// Fills the grid at random and gives two of its tiles.
std::pair<Cell, Cell> Scatter(NodeGrid& grid, Random& random)
{
    const GridSize size = grid.Size();
    const int percent = random.Range(5, 80);
    for (int number = 0; number < size.CellCount(); ++number)
        grid.At(size.InnerCell(number)).SetWalkable(random.Range(0, 100) >= percent);
    const int first = random.Range(0, size.CellCount());
    // The offset runs from 1 to one less than the number of cells, so the second tile never equals
    // the first. With 60 cells, 50 and an offset of 15 give 65 % 60 = 5.
    const int second = (first + random.Range(1, size.CellCount())) % size.CellCount();
    // The random fill may have freed these two cells, so they are set as tiles again.
    grid.At(size.InnerCell(first)).SetWalkable(false);
    grid.At(size.InnerCell(second)).SetWalkable(false);
    return {size.InnerCell(first), size.InnerCell(second)};
}
} // namespace

TEST(Path, TakesTheExpectedRoute)
{
    // In `A# #B` the way round the outside needs three bends, so the expected route is empty.
    const std::vector<std::pair<std::string, std::vector<Cell>>> cases{
        {"AB", {{1, 1}, {2, 1}}},
        {"A.B", {{1, 1}, {2, 1}, {3, 1}}},
        {"A. #B", {{1, 1}, {2, 1}, {2, 2}}},
        {"A#B ###", {{1, 1}, {1, 0}, {2, 0}, {3, 0}, {3, 1}}},
        // Of equally good routes, the one met first in the order left, below, right, above.
        {"A. .B", {{1, 1}, {1, 2}, {2, 2}}},
        {"A#B", {{1, 1}, {1, 2}, {2, 2}, {3, 2}, {3, 1}}},
        {"A# #B", {}},
    };
    for (const auto& [picture, route] : cases)
        EXPECT_EQ(RouteIn(picture), route) << picture;
}

TEST(Path, FindsTheRouteThatBothPassesMiss)
{
    // Only the ends are compared here. That the route is legal is left to the random test below.
    const auto route = RouteIn("A..... ..##.. ...#.. ...... ...... #..... ....## #..... .#.B.# #.#...");
    ASSERT_FALSE(route.empty());
    EXPECT_EQ(route.front(), (Cell{1, 1}));
    EXPECT_EQ(route.back(), (Cell{4, 9}));
}

TEST(Path, GivesALegalRouteExactlyWhenThereIsOne)
{
    // A fixed seed gives the same boards in each run, so a reported round can be found again.
    Random random(1);
    NodeGrid grid({6, 10});
    for (int round = 0; round < 100'000; ++round)
    {
        const auto [from, to] = Scatter(grid, random);
        const bool isJoinable = BruteForce(grid, from, to).first != NO_ROUTE;
        const auto route = FindRoute(grid, from, to);
        ASSERT_EQ(!route.empty(), isJoinable) << "round " << round;
        // The route must be legal with at most two bends, but it need not be the shortest. An
        // empty one costs NO_ROUTE, so both sides are false when nothing can be joined.
        ASSERT_EQ(CostOf(grid, route, from, to).first <= 2, isJoinable) << "round " << round;
    }
}

TEST(Occupancy, AgreesWithBruteForceOnEveryFourByFourPattern)
{
    NodeGrid grid({4, 4});
    // Each of the 65536 patterns is one board, with a bit for each cell. Pattern 5 has bits 0 and
    // 2 set and puts tiles on (1,1) and (3,1).
    for (unsigned pattern = 0; pattern < 1U << 16; ++pattern)
    {
        std::vector<Cell> tiles;
        for (int number = 0; number < 16; ++number)
        {
            const bool isTaken = (pattern >> number & 1) != 0;
            grid.At(grid.Size().InnerCell(number)).SetWalkable(!isTaken);
            if (isTaken)
                tiles.push_back(grid.Size().InnerCell(number));
        }
        // The snapshot is taken once the whole pattern is set, as it must show all tiles.
        const Occupancy occupancy = grid.Snapshot();
        for (std::size_t a = 0; a < tiles.size(); ++a)
        {
            // With b below a, each pair is tried once and no tile is paired with itself.
            for (std::size_t b = 0; b < a; ++b)
            {
                const bool isJoinable = BruteForce(grid, tiles[a], tiles[b]).first != NO_ROUTE;
                ASSERT_EQ(occupancy.CanJoin(tiles[a], tiles[b]), isJoinable) << "pattern " << pattern;
            }
        }
    }
}

TEST(Occupancy, AgreesWithBruteForceOnAMillionLargerBoards)
{
    Random random(2);
    // Four sizes with 250,000 rounds each make the million. The last one has the greatest width
    // allowed.
    for (const GridSize size : {GridSize{5, 8}, GridSize{6, 10}, GridSize{8, 12}, GridSize{GridSize::MAX_SIDE, 2}})
    {
        NodeGrid grid(size);
        for (int round = 0; round < 250'000; ++round)
        {
            const auto [from, to] = Scatter(grid, random);
            const Cost best = BruteForce(grid, from, to);
            const Occupancy occupancy = grid.Snapshot();
            ASSERT_EQ(occupancy.CanJoin(from, to), best.first != NO_ROUTE) << "round " << round;
            // Stricter than the test for Zelmor_Path: the route must match the best cost in bends
            // and in nodes. Without a route both sides are {1000, 0}, so this holds for tiles that
            // can't be joined too.
            ASSERT_EQ(CostOf(grid, occupancy.BestRoute(from, to), from, to), best) << "round " << round;
        }
    }
}
} // namespace Zelmor::Glinterra
