#include "board_maker.h"

#include "game/search/occupancy.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace Zelmor::Glinterra
{
namespace
{
/// Two cells, by their numbers in reading order.
using Pair = std::pair<int, int>;

// The player can't tap while tiles settle or naughty ones jump, so those waits come on top of the pace.
constexpr int GRAVITY_EXTRA_PACE = 5;
constexpr int NAUGHTY_EXTRA_PACE = 11;
constexpr int TIME_ROUNDING = 5;

/// A bomb is this many moves deep, so that its fuse is long enough.
constexpr int BOMB_DEPTH = 2;

int Distance(GridSize size, Pair pair)
{
    const Cell offset = size.InnerCell(pair.first) - size.InnerCell(pair.second);
    return std::abs(offset.column) + std::abs(offset.row);
}

/// There always is one: any two tiles that are the topmost of their columns meet above the board.
Pair RandomJoinablePair(GridSize size, const Occupancy& board, std::vector<int>& cells, Random& random)
{
    while (true)
    {
        const int first = random.Pick(cells);
        std::vector<int> partners;
        for (const int second : cells)
        {
            if (second != first && board.CanJoin(size.InnerCell(first), size.InnerCell(second)))
                partners.push_back(second);
        }
        if (!partners.empty())
            return {first, random.Pick(partners)};
    }
}

/// Clears a full board, at each move taking the widest of a few random pairs.
std::vector<Pair> PlanMoves(const Recipe& recipe, Random& random)
{
    const GridSize size = recipe.size;
    std::vector<int> cells(size.CellCount());
    std::iota(cells.begin(), cells.end(), 0);
    Occupancy board(size);
    for (const int cell : cells)
        board.Take(size.InnerCell(cell));

    std::vector<Pair> moves;
    while (cells.size() >= 2)
    {
        Pair move = RandomJoinablePair(size, board, cells, random);
        for (int draw = 1; draw < recipe.spread; ++draw)
        {
            const Pair other = RandomJoinablePair(size, board, cells, random);
            if (Distance(size, other) > Distance(size, move))
                move = other;
        }
        for (const int cell : {move.first, move.second})
        {
            board.Free(size.InnerCell(cell));
            std::erase(cells, cell);
        }
        moves.push_back(move);
    }
    return moves;
}

std::vector<int> DealIds(const Recipe& recipe, const std::vector<Pair>& moves, Random& random)
{
    const int pairs = static_cast<int>(moves.size());
    const int kinds = std::clamp((pairs * recipe.kinds + 50) / 100, 1, Zelmor_Level::MAX_TILE_ID);
    std::vector<int> deck;
    deck.reserve(moves.size());
    for (int pair = 0; pair < pairs; ++pair)
        deck.push_back(pair % kinds + 1);
    random.Shuffle(deck);

    std::vector<int> ids(recipe.size.CellCount());
    for (int pair = 0; pair < pairs; ++pair)
        ids[moves[pair].first] = ids[moves[pair].second] = deck[pair];
    return ids;
}

std::vector<Zelmor_LevelData> LayOut(GridSize size, const std::vector<int>& ids)
{
    std::vector<Zelmor_LevelData> tiles;
    for (const int id : ids)
    {
        const int index = static_cast<int>(tiles.size());
        tiles.emplace_back(std::to_string(id), size.PositionOf(size.InnerCell(index)), index);
    }
    return tiles;
}

/// Ice and naughty tiles go on the later moves, one to a pair, out of the way of the first move and of the bomb.
void AddSpecials(const Recipe& recipe, const std::vector<Pair>& moves, std::vector<Zelmor_LevelData>& tiles,
                 Random& random)
{
    std::vector<Pair> later(moves.begin() + std::ssize(moves) / 3, moves.end());
    random.Shuffle(later);
    std::size_t bombMove = BOMB_DEPTH;
    std::size_t laterMove = 0;
    for (const SpecialTileKind special : recipe.specials)
    {
        const Pair move = special == SpecialTileKind::BOMB ? moves.at(bombMove++) : later.at(laterMove++);
        tiles[move.first].Set(true, special);
        if (special == SpecialTileKind::NAUGHTY)
            tiles[move.second].Set(true, special);
    }
}

Zelmor_Level::Time TimeLimit(const Recipe& recipe)
{
    if (recipe.pace == 0)
        return {._noTimer = true};

    int pace = recipe.pace;
    if (std::ranges::count(recipe.specials, SpecialTileKind::NAUGHTY) > 0)
        pace += NAUGHTY_EXTRA_PACE;
    else if (recipe.gravity != GravityType::NONE)
        pace += GRAVITY_EXTRA_PACE;
    const int tenths = pace * recipe.size.CellCount() / 2;
    const int seconds = (tenths + TIME_ROUNDING * 10 - 1) / (TIME_ROUNDING * 10) * TIME_ROUNDING;
    return {._min = seconds / 60, ._sec = seconds % 60};
}
} // namespace

Zelmor_Level MakeLevel(const Recipe& recipe, Random& random)
{
    const std::vector<Pair> moves = PlanMoves(recipe, random);
    std::vector<Zelmor_LevelData> tiles = LayOut(recipe.size, DealIds(recipe, moves, random));
    AddSpecials(recipe, moves, tiles, random);
    return {recipe.size, recipe.gravity, TimeLimit(recipe), std::move(tiles)};
}

Zelmor_Level MakeLevel(const Recipe& recipe, const std::vector<int>& ids)
{
    return {recipe.size, recipe.gravity, TimeLimit(recipe), LayOut(recipe.size, ids)};
}
} // namespace Zelmor::Glinterra
