/*
 * Plays small boards with bombs, frozen and naughty tiles and checks their effect on taps, time
 * and sound. In the row texts a small letter is a frozen tile, `@` a naughty one and a dot an
 * empty cell, while bombs are given by their cells, counted from 1. The tests tap pairs, let game
 * time pass and then read the board again through Rows. Recorded sounds are taken out when they
 * are checked, so each check covers only the stretch since the last.
 */
#include "engine/time/time.h"
#include "engine/ui/label.h"
#include "game/special/special_tile.h"
#include "support/level_test.h"

#include <gmock/gmock.h>

namespace Zelmor::Glinterra
{
namespace
{
using namespace Data::ConstStrings;
using playtest::Wait;
using testing::Contains;
using testing::Not;
class SpecialTiles : public LevelTest
{
protected:
    static bool IsFrozen(Cell cell) { return TileAt(cell).Carries(SpecialTileKind::FROZEN); }
};
} // namespace

TEST_F(SpecialTiles, ABombGoesOffWhenItsCountdownEndsAndTheLevelIsOver)
{
    // Ten seconds of a time freeze put the blast ten seconds later.
    for (const bool freezes : {false, true})
    {
        // The bomb runs for 30 seconds and its warning starts in the last 5. The waits are placed
        // half a second before and after these moments.
        StartBoard({.rows = "ABBA CDDC", .seconds = 100, .bombs = {{1, 1}}});
        Hold freeze;
        if (freezes)
            freeze = Data::HoldTime();
        Wait(10);
        freeze.Release();
        // Drops the sounds of the first ten seconds, so the checks below hear only what follows.
        TakeCalls("sound");
        // With the freeze, 10 held seconds and 24.5 running ones leave the bomb where 10 and 14.5
        // running ones do without it: 24.5 seconds into its countdown.
        Wait(freezes ? 24.5f : 14.5f);
        EXPECT_THAT(TakeCalls("sound"), Not(Contains("blocker_bomb_countdown_loop_1")));
        Wait(1);
        EXPECT_THAT(TakeCalls("sound"), Contains("blocker_bomb_countdown_loop_1"));
        // After 25.5 seconds 4.5 are left, which the label rounds up to 5.
        EXPECT_EQ(TileAt({1, 1}).SpecialTileReference()->BombTile().timerTxt->Text(), "5");
        EXPECT_FALSE(Data::GameManager->IsOver());

        Wait(5);
        EXPECT_THAT(TakeCalls("sound"), Contains("blocker_bomb_explode"));
        EXPECT_TRUE(Data::GameManager->IsOver());
        // The clock is read after the blast and again a second later, to show that it stands
        // still.
        const float left = Data::GameManager->CurrentTime();
        Wait(1);
        EXPECT_EQ(Data::GameManager->CurrentTime(), left) << "the timer runs on after the blast";
        EXPECT_FALSE(Board().Grid().At({1, 1}).TileReference());
    }
    playtest::PressBack();
    EXPECT_TRUE(WaitUntil([] { return Scenes::ActiveName() == MAIN_SCENE; }, 5)) << "the back key goes home";
}

TEST_F(SpecialTiles, MatchingTheBombsTileDefusesItAtOnceAndAnotherPairDoesNot)
{
    // The bomb sits on the second C, while the first pair tapped below is made of the two Bs.
    StartBoard({.rows = "ABBA CDDC", .seconds = 100, .bombs = {{4, 2}}});
    TapPair({2, 1}, {3, 1});
    EXPECT_TRUE(TileAt({4, 2}).Carries(SpecialTileKind::BOMB));

    // The bomb is the second of the pair, and it is defused before its tile has gone.
    Wait(29.4f);
    // Only about 0.6 seconds remain at this tap, so a bomb that waited for its tile to vanish
    // could still go off.
    TapPair({1, 2}, {4, 2});
    EXPECT_THAT(TakeCalls("sound"), Contains("blocker_bomb_defuse"));
    // Goes well beyond the 30 seconds, when the blast would have come.
    Wait(5);
    EXPECT_FALSE(Data::GameManager->IsOver());
    EXPECT_EQ(Rows(), "A..A .DD.");
}

TEST_F(SpecialTiles, OnlyTheFirstSpecialTileOfALevelMayExplainItself)
{
    // The bomb comes first and was explained: the new ice is not.
    StartBoard({.rows = "ABBa CDDC", .bombs = {{1, 1}}}, {.preferences = {{TILE_FROZEN_INIT, 1}}});
    // A stored 1 means that the explanation is still due, yet it must not open here, and the time
    // scale must stay at 1.
    EXPECT_FALSE(Data::UiManager->specialTileInfo.panel->IsActive());
    EXPECT_EQ(Time::Scale(), 1);

    StartBoard({"aBBA CDDC"}, {.preferences = {{TILE_FROZEN_INIT, 1}}});
    EXPECT_TRUE(Data::UiManager->specialTileInfo.panel->IsActive());
    EXPECT_TRUE(Shows("Match a pair next to a frozen tile to break the ice!"));
    // The open panel holds the level clock, so two seconds of waiting change nothing.
    const float time = Data::GameManager->CurrentTime();
    Wait(2);
    EXPECT_EQ(Data::GameManager->CurrentTime(), time);
    EXPECT_FALSE(Board().AcceptsTaps());

    Press("OK");
    EXPECT_EQ(Time::Scale(), 1);
    // Confirming the panel stores 0, so later levels don't explain ice again.
    EXPECT_EQ(Stored().GetInt(TILE_FROZEN_INIT), 0);
    EXPECT_FALSE(Data::UiManager->specialTileInfo.panel->IsActive());
    EXPECT_TRUE(Board().AcceptsTaps());
}

TEST_F(SpecialTiles, IceThawsNextToAValidMatchOnly)
{
    StartBoard({"aBBc DEED ACFF"});
    // B and D don't match, and a failed try must leave the ice alone although it happens beside
    // it.
    TapPair({2, 1}, {1, 2});
    EXPECT_TRUE(IsFrozen({1, 1}) && IsFrozen({4, 1}));
    // Frozen tiles take no taps.
    Tap(TileAt({1, 1}));
    EXPECT_FALSE(TileAt({1, 1}).IsSelected());

    // The two Bs lie beside one frozen tile each, so a single match has to thaw both.
    TapPair({2, 1}, {3, 1});
    EXPECT_FALSE(IsFrozen({1, 1}) || IsFrozen({4, 1}));
    Wait(2);
    EXPECT_EQ(Rows(), "A..C DEED ACFF");
    const Handle<Zelmor_Tile> thawed = TileAt({1, 1});
    // The pair is joined round the left edge, with a D between the two tiles.
    TapPair({1, 1}, {1, 3});
    EXPECT_TRUE(thawed->IsMatched()) << "a thawed tile plays as any other";
}

TEST_F(SpecialTiles, IceThawsWhenNoPairIsLeftWithoutIt)
{
    // Both frozen tiles take the partners out of play. Thawing alone would not help, since
    // diagonal pairs on a full 2x2 board can't be joined, so the tiles must also have changed
    // places before a valid match is found.
    StartBoard({"aB bA"});
    Wait(3);
    EXPECT_FALSE(IsFrozen({1, 1}) || IsFrozen({1, 2}));
    EXPECT_TRUE(Board().FindValidMatch());
}

TEST_F(SpecialTiles, ANaughtyTileHopsAfterEveryAttemptAndBlocksTapsMeanwhile)
{
    StartBoard({"AB@B A@CC"});
    const std::string before = Rows();
    // A and B don't match. The hop must follow a failed try as well, and taps and boosters are
    // blocked until it has ended.
    TapPair({1, 1}, {2, 1});
    RunFrames(2);
    EXPECT_TRUE(Board().TileSelectionBlocked && Board().BoostersBlocked);
    Wait(1);
    EXPECT_FALSE(Board().TileSelectionBlocked || Board().BoostersBlocked);
    EXPECT_NE(Rows(), before);
    EXPECT_EQ(playtest::BoardFault(), "");
}

TEST_F(SpecialTiles, ANaughtyTileWithNowhereToGoStaysAndLetsGo)
{
    // Each one's neighbours are naughty tiles and the ring, and the two tapped ones can't be joined.
    StartBoard({"@@ @@"});
    TakeCalls("sound");
    TapPair({1, 1}, {2, 2});
    EXPECT_THAT(TakeCalls("sound"), Contains("blocker_naughty_explode")) << "a naughty tile answers a failed try too";
    Wait(1.2f);
    EXPECT_EQ(Rows(), "@@ @@");
    // The blocks must be lifted even though no tile moved, or the level could not be played on.
    EXPECT_FALSE(Board().TileSelectionBlocked || Board().BoostersBlocked);
}
} // namespace Zelmor::Glinterra
