/*
 * Checks the packaged level files as data, mostly without playing them. Load turns a list name and
 * a number into a file name, reads that file through Assets and parses it, and three helpers
 * reduce the parsed level to what the tests compare: whether a pair can be joined at once, the
 * seconds for a pair, and the features it uses. The longer tests walk the main list and the seven
 * groups from level 1 upwards, since some rules depend on the order in which levels are met.
 */
#include "game/level/level_catalog.h"

#include "engine/base/assets.h"
#include "game/level/level.h"
#include "game/search/occupancy.h"
#include "support/level_test.h"

#include <fmt/core.h>

#include <set>

namespace Zelmor::Glinterra
{
namespace
{
using PackagedLevels = LevelTest;

const std::vector<std::string> LISTS{"main", "a", "b", "c", "d", "e", "f", "g"};

/// Throws for a file with a bad size, id or index, or with an unpaired tile.
Zelmor_Level Load(std::string_view list, int number)
{
    return Zelmor_Level::FromJson(Assets::Read(LevelCatalog::FileName(list, number)));
}

// Frozen tiles take up their cells on the board but are left out of the pieces, so they block
// routes without counting as a possible pair. A level whose only joinable pair is frozen therefore
// gives false.
bool HasOpeningMove(const Zelmor_Level& level)
{
    Occupancy board(level.BoardSize());
    std::vector<Occupancy::Piece> pieces;
    for (int number = 0; number < level.BoardSize().CellCount(); ++number)
    {
        // One number serves as index into both the tile data and the inner cells, so the two have
        // to run in the same order.
        const Cell cell = level.BoardSize().InnerCell(number);
        board.Take(cell);
        if (const auto& tile = level.TileData()[number]; !tile.Carries(SpecialTileKind::FROZEN))
            pieces.push_back({cell, MatchKind(tile)});
    }
    return board.FirstPair(pieces).has_value();
}

// Two cells make a pair, so the time is divided by half the cells: 150 seconds on 60 cells give 2
// * 150 / 60 = 5 seconds.
float SecondsForAPair(const Zelmor_Level& level)
{
    return 2 * static_cast<float>(level.LevelTime().Seconds()) / static_cast<float>(level.BoardSize().CellCount());
}

// The gravity entry is there for every level, even one without gravity. Level 1 thus already
// spends its one allowed new thing on it.
std::set<std::string> FeaturesOf(const Zelmor_Level& level)
{
    std::set<std::string> features{fmt::format("gravity {}", static_cast<int>(level.BoardGravity()))};
    if (level.LevelTime()._noTimer)
        features.insert("no timer");
    for (const auto& tile : level.TileData())
    {
        if (tile.HaveSpecialTile())
            features.insert(fmt::format("special {}", static_cast<int>(tile.SpecialTileType())));
    }
    return features;
}
} // namespace

// Group d covers 25 but passes 26 on to c, while 41 comes from the main list. A name that is
// empty, looks like a path or merely begins like a group also gives the main file.
TEST(LevelCatalog, GivesAGroupsFileWhileTheGroupLasts)
{
    const std::vector<std::tuple<int, std::string, std::string>> cases{
        {150, "g", "g/150"},   {151, "g", "main/151"}, {25, "d", "d/025"},      {26, "d", "c/026"},
        {41, "d", "main/041"}, {7, "", "main/007"},    {7, "../x", "main/007"}, {1, "duel", "main/001"},
    };
    for (const auto& [level, group, file] : cases)
        EXPECT_EQ(LevelCatalog::FileFor(level, group), "levels/" + file + ".json");
    EXPECT_EQ(LevelCatalog::MainCount(), 540);
}

TEST_F(PackagedLevels, AllOpenWithAMoveAndGiveEnoughTime)
{
    for (const std::string& list : LISTS)
    {
        StartLevel(1, {.preferences = {{"c_use_level_group", list}}});
        // Without this lower bound an empty list would skip the loop below and pass.
        ASSERT_GE(LevelCatalog::Count(list), 25);
        for (int number = 1; number <= LevelCatalog::Count(list); ++number)
        {
            SCOPED_TRACE(LevelCatalog::FileName(list, number));
            const Zelmor_Level level = Load(list, number);
            EXPECT_TRUE(HasOpeningMove(level));
            if (Data::IsHardLevel(number))
            {
                // A hard level is measured against the main level of the same number: it needs at
                // least as many tiles, and its time must lie from 3 up to, but not including, 4.5
                // seconds a pair. For the main list itself the tile comparison holds trivially.
                const Zelmor_Level ordinary = Load("main", number);
                EXPECT_GE(SecondsForAPair(level), 3);
                EXPECT_LT(SecondsForAPair(level), 4.5f);
                EXPECT_GE(level.TileData().size(), ordinary.TileData().size());
            }
            else if (!level.LevelTime()._noTimer)
            {
                EXPECT_GE(SecondsForAPair(level), 4);
            }
        }
    }
}

TEST(LevelCatalog, BringsOneNewThingAtATimeAndEverythingInTheEnd)
{
    // Where a booster opens or the game asks for a rating.
    const std::set busyLevels{3, 4, 6, 8, 11, 14, 24};
    for (const std::string& list : LISTS)
    {
        std::set<std::string> seen;
        for (int number = 1; number <= LevelCatalog::Count(list); ++number)
        {
            // The set only grows by entries it did not hold, so the difference in size is the
            // number of new features.
            const std::size_t before = seen.size();
            seen.merge(FeaturesOf(Load(list, number)));
            // A busy level may bring nothing new, any other at most one thing.
            EXPECT_LE(seen.size() - before, busyLevels.contains(number) ? 0U : 1U) << list << " " << number;
        }
        // Ten gravity modes, three special tiles and the level without a timer.
        EXPECT_TRUE(seen.size() == 14 || LevelCatalog::Count(list) < 150) << list;
    }
}

TEST(LevelCatalog, TheTutorialsBoardTeachesItsMovesInOrder)
{
    // The board is filled completely before the first route is sought. Pairs are then taken in
    // ascending order of their kind, because std::map iterates by key, and each pair is removed
    // before the next is tried.
    const Zelmor_Level level = Load("main", 1);
    const GridSize size = level.BoardSize();
    Occupancy board(size);
    std::map<int, std::vector<Cell>> pairs;
    for (int number = 0; number < size.CellCount(); ++number)
    {
        board.Take(size.InnerCell(number));
        pairs[MatchKind(level.TileData()[number])].push_back(size.InnerCell(number));
    }
    ASSERT_EQ(pairs.size(), 10U);

    std::vector<std::string> lessons;
    for (const auto& [id, cells] : pairs)
    {
        const std::vector<Cell> route = board.BestRoute(cells[0], cells[1]);
        ASSERT_FALSE(route.empty()) << id;
        int bends = 0;
        // A bend is a step that differs from the one before it: (1,1), (2,1), (2,2) has the steps
        // (1,0) and (0,1), so one bend.
        for (std::size_t i = 2; i < route.size(); ++i)
            bends += route[i] - route[i - 1] != route[i - 1] - route[i - 2] ? 1 : 0;
        // The order of the questions matters: neighbours are named first, then a route whose
        // second cell lies outside the board, and only the rest by their bends.
        lessons.push_back(route.size() == 2 ? "next" : !size.IsInner(route[1]) ? "outside" : std::to_string(bends));
        board.Free(cells[0]);
        board.Free(cells[1]);
    }
    // Only the first five pairs have a set lesson. The other five merely have to be joinable when
    // their turn comes.
    lessons.resize(5);
    EXPECT_EQ(lessons, (std::vector<std::string>{"next", "0", "1", "2", "outside"}));
}
} // namespace Zelmor::Glinterra
