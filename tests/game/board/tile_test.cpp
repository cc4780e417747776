/*
 * Plays small boards written as rows of letters, with a dot for an empty cell, and checks what
 * taps do to selection, matches, stars, the camera and blocking. Cells are column and row, counted
 * from 1 at the top left. Much of a match's effect is delayed, so tests look right after the tap
 * and again after Wait.
 */
#include "engine/ui/label.h"
#include "game/view/camera.h"
#include "support/level_test.h"

namespace Zelmor::Glinterra
{
using Matching = LevelTest;
using playtest::Wait;

TEST_F(Matching, APairLeavesPlayAtOnceAndTheBoardHalfASecondLater)
{
    StartBoard({"AAAA BBCC"});
    // Taken while the tile is still in play, since the test taps this spot again after the match.
    const Vec2 matched = playtest::PixelOf(TileAt({2, 1}));
    TapPair({1, 1}, {2, 1});
    EXPECT_EQ(Rows(), "..AA BBCC");
    EXPECT_TRUE(Board().BoostersBlocked);

    // The tile is still on screen, and must not be matched a second time.
    Tap(matched);
    Tap(TileAt({3, 1}));
    EXPECT_TRUE(TileAt({3, 1}).IsSelected());
    EXPECT_EQ(Board().FindValidMatch()->first, &TileAt({3, 1}));
    EXPECT_EQ(Board().GridTiles().size(), 8U);

    Wait(0.5f);
    EXPECT_EQ(Board().GridTiles().size(), 6U);
    EXPECT_FALSE(Board().BoostersBlocked);
}

TEST_F(Matching, EachNodeOfThePathIsAStarWorthTheCombo)
{
    StartBoard({"ABAC DBDC"});
    TapPair({2, 1}, {2, 2});
    TapPair({1, 1}, {3, 1});
    EXPECT_EQ(Board().LatestPathLength(), 3);
    Wait(1.05f);
    EXPECT_EQ(Data::CollectedStar, 0);
    Wait(0.3f);
    // The paths have 2 and 3 nodes, and all five count at the combo of 2 reached by the second
    // pair. Counting the first pair at 1 would give 2 + 6 = 8.
    EXPECT_EQ(Data::CollectedStar, (2 + 3) * 2);
    EXPECT_EQ(Data::UiManager->starPanel.starCounterTxt->Text(), "10");
}

TEST_F(Matching, ASecondTapDeselectsAndTheNextStartsANewPair)
{
    StartBoard({"AABB"});
    TapPair({1, 1}, {1, 1});
    EXPECT_FALSE(TileAt({1, 1}).tileCursor->IsActive());
    Tap(TileAt({2, 1}));
    EXPECT_TRUE(TileAt({2, 1}).tileCursor->IsActive());
    EXPECT_EQ(Rows(), "AABB");
}

TEST_F(Matching, AWrongPairDropsTheComboAndShakesTheCameraIfVibrationIsOn)
{
    // Unequal tiles with vibration off, then equal ones without a route.
    for (const auto& [vibration, second] : {std::pair{0, Cell{2, 1}}, std::pair{1, Cell{2, 2}}})
    {
        StartBoard({"ABCC BADD"}, {.preferences = {{"VIBRATION", vibration}}});
        // Clears the two Cs first, so that there is a combo for the wrong pair to drop.
        TapPair({4, 1}, {3, 1});
        TapPair({1, 1}, second);
        EXPECT_EQ(Rows(), "AB.. BADD");
        EXPECT_EQ(Data::CurrentCombo, 0);
        EXPECT_FALSE(TileAt({1, 1}).IsSelected() || TileAt(second).IsSelected());
        EXPECT_EQ(playtest::BoardFault(), "");
        EXPECT_EQ(Data::Camera->Owner().Position() != Vec2{}, vibration == 1);
        Wait(0.55f);
        EXPECT_EQ(Data::Camera->Owner().Position(), Vec2{});
    }
}

TEST_F(Matching, FrozenTilesTakeNoTapAndCountForNoPair)
{
    // The lower-case letter is a frozen tile. It leaves the other A without a partner, so the
    // first valid match is the Bs.
    StartBoard({"aABB CCDD"});
    Tap(TileAt({1, 1}));
    EXPECT_FALSE(TileAt({1, 1}).IsSelected());
    EXPECT_EQ(Board().FindValidMatch()->first, &TileAt({3, 1}));
}

TEST_F(Matching, AShuffleIsAskedForWhenNoPairIsLeftButNotOnAnEmptyBoard)
{
    // Once the Cs are gone, the first board has A and B crosswise with no route for either pair;
    // the second has nothing left to shuffle.
    for (const auto& [rows, expected] : {std::pair{"CCAB ..BA", 1}, std::pair{"CC", 0}})
    {
        StartBoard({rows});
        int requests = 0;
        const Subscription counter = Board().ShuffleNeeded.Subscribe([&] { ++requests; });
        TapPair({1, 1}, {2, 1});
        Wait(0.55f);
        EXPECT_EQ(requests, expected) << rows;
        // The handler refers to the local requests, so it must be gone before this round ends.
        Board().ShuffleNeeded.Unsubscribe(counter);
    }
}

TEST_F(Matching, EachBlockIsLiftedOnlyByItsHolder)
{
    StartBoard({"AABB"});
    Hold first = Board().TileSelectionBlocked.Take();
    Board().StartSetActiveTilesSequence(0.2f);
    Wait(0.3f);
    Tap(TileAt({1, 1}));
    EXPECT_FALSE(TileAt({1, 1}).IsSelected());

    // The other way round this time: the test's hold goes first, and the one of the running
    // sequence must still block.
    Board().StartSetActiveTilesSequence(0.2f);
    first.Release();
    EXPECT_FALSE(Board().AcceptsTaps());
    Wait(0.3f);
    EXPECT_TRUE(Board().AcceptsTaps());
}

TEST_F(Matching, TheOpponentTakesTheFirstPairAtOnceAndNothingFalls)
{
    StartBoard({"BCDE FGHH FGDE BCAA", GravityType::RIGHT});
    Tap(TileAt({1, 1}));
    Board().PlayValidMatch();
    EXPECT_EQ(Rows(), ".CDE FGHH FGDE .CAA");
    EXPECT_EQ(Board().GridTiles().size(), 14U);
    // The Bs stand in rows 1 and 4 of the first column, and the path runs outside the board: two
    // tiles and four cells beside them.
    EXPECT_EQ(Board().LatestPathLength(), 6);

    // The tile that the player had selected is gone, so the next two taps are a pair of their own.
    TapPair({3, 2}, {4, 2});
    EXPECT_EQ(Rows(), ".CDE FG.. FGDE .CAA");
}
} // namespace Zelmor::Glinterra
