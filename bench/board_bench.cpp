// The board: deciding that no pair is left, loading a level, and playing one without a window.
#include "measure.h"

#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "game/board/board_manager.h"
#include "game/board/tile.h"
#include "game/search/path.h"
#include "game/state/data.h"
#include "playtest/bot.h"
#include "playtest/player.h"

#include <fmt/core.h>

#include <stdexcept>

using namespace Zelmor::Glinterra;

namespace bench
{
namespace
{
/// The first 8x12 board; it has no gravity and no special tile.
constexpr int LARGE_LEVEL = 52;
// Each round times both ways of checking once, and the medians over the rounds are compared.
constexpr int ROUNDS = 200;

/// Gives the tiles 24 ids, four of each, so that no two equal ones touch or share a side of the board.
void DealWithoutAPair(Zelmor_BoardManager& board)
{
    for (const auto& tile : board.GridTiles())
    {
        const Cell cell = tile->NodeReference()->ArrayPosition();
        // Cells count from 1. The lower half is shifted by one column and the right half by two
        // rows, so the 4x6 block of ids doesn't simply repeat: id 1 lands at column 1 row 1,
        // column 5 row 5, column 4 row 7 and column 8 row 11.
        const int column = (cell.column - 1 + (cell.row > 6 ? 1 : 0)) % 4;
        const int row = (cell.row - 1 + (cell.column > 4 ? 2 : 0)) % 6;
        tile->SetLevelData({std::to_string(row * 4 + column + 1), tile->CurrentPosition()});
    }
}

// The slow way that the board's own check is measured against: a path search for each two tiles
// with the same number. Four tiles of each of 24 ids make 144 such pairs.
bool HasPairByLayeredSearch(Zelmor_BoardManager& board)
{
    const auto& tiles = board.GridTiles();
    bool found = false;
    for (std::size_t a = 0; a < tiles.size(); ++a)
    {
        // b stays below a, so each pair comes up once and no tile is paired with itself.
        for (std::size_t b = 0; b < a; ++b)
        {
            if (tiles[a]->Number() != tiles[b]->Number())
                continue;
            Zelmor_Node& start = *tiles[a]->NodeReference();
            Zelmor_Node& end = *tiles[b]->NodeReference();
            // The two ends are opened for their own search only. Left open, they would let the
            // paths of later pairs run through tiles.
            start.SetWalkable(true);
            end.SetWalkable(true);
            Zelmor_Path path(board.Grid(), start, end);
            // The weight is held against the corner limit, first one way and then, if that fails,
            // the other. The loop goes on after a find, so the time covers the whole board.
            found |= path.DijkstrasAlgo(start, end).GetWeight() <= Zelmor_Path::MAX_CORNER_COUNT ||
                     path.DijkstrasAlgo(end, start).GetWeight() <= Zelmor_Path::MAX_CORNER_COUNT;
            start.SetWalkable(false);
            end.SetWalkable(false);
        }
    }
    return found;
}

void MeasurePairCheck()
{
    const auto app = StartApp("Game", LARGE_LEVEL);
    playtest::RunFrames(1);
    Zelmor_BoardManager& board = *Data::BoardManager;
    DealWithoutAPair(board);

    bool found = false;
    std::vector<double> layered;
    std::vector<double> direct;
    for (int round = 0; round < ROUNDS; ++round)
    {
        layered.push_back(SecondsOf([&] { found |= HasPairByLayeredSearch(board); }));
        direct.push_back(SecondsOf([&] { found |= board.IsValidMatchExist(); }));
    }
    // A pair found by either way would make the row's "no pair" untrue, so the run fails before it
    // reports.
    if (found)
        throw std::logic_error("The board was to have no pair");
    Report("board: layered search of each pair / check, 8x12, no pair", Median(layered) / Median(direct),
           Bound::AtLeast, 20, Milliseconds(Median(layered)) + " / " + Milliseconds(Median(direct)));
}

/// Up to the last pixel of the level's first frame. Each level has another board and, mostly, another tile set.
void MeasureLoading()
{
    const double bareFrame = BareFrameSeconds();
    Screen screen;
    const auto app = StartApp("Game", LARGE_LEVEL, &screen.window);
    for (const std::string from : {"Game", "Main"})
    {
        std::vector<double> loads;
        for (int level = LARGE_LEVEL; level < LARGE_LEVEL + 15; ++level)
        {
            // Leaves from the scene under test, with some frames outside the timing, so that only
            // the load that follows is counted.
            Scenes::Load(from);
            playtest::RunFrames(10);
            // The next level is chosen before the clock starts, so the timed loads are of levels
            // 53 to 67.
            Data::SetCurrentLevel(level + 1);
            loads.push_back(SecondsOf([&] {
                Scenes::Load("Game");
                // Carries out the request at once, so that the load and the first frame both fall
                // within the time.
                Engine::Current().LoadRequestedScene();
                screen.Frame();
            }));
        }
        Report(fmt::format("board: loading a level from \"{}\" / bare frame", from), Median(loads) / bareFrame,
               Bound::AtMost, 10, Milliseconds(Median(loads)) + " / " + Milliseconds(bareFrame));
    }
}

void MeasurePlaying()
{
    constexpr float THINKING_SECONDS = 1;
    const auto app = StartApp("Game", LARGE_LEVEL);
    playtest::RunFrames(1);
    // The game's clock is set against real time: 100 s of play worked through in 0.25 s would give
    // 400, above the limit of 300.
    const double start = Time::UnscaledNow();
    const double seconds = SecondsOf([] { playtest::PlayBoard([] { playtest::Wait(THINKING_SECONDS); }); });
    const double played = Time::UnscaledNow() - start;
    Report("board: time played / time taken, 8x12, a move a second", played / seconds, Bound::AtLeast, 300,
           fmt::format("{:.1f} s / {}", played, Milliseconds(seconds)));
}

// The constructor enters each function under its name, which is what the command line asks for.
const Benchmark PAIRS("pairs", MeasurePairCheck);
const Benchmark LOADING("loading", MeasureLoading);
const Benchmark PLAYING("playing", MeasurePlaying);
} // namespace
} // namespace bench
