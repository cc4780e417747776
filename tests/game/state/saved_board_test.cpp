/*
 * Leaves a running level for the main menu and loads the game scene again, to see which board
 * comes back. The saved board lives in the preferences under plain numbers, one per tile, with
 * suffixes such as "2x" and "2SpecialTile" for its details. A save that fits is used up by the
 * return, and one that doesn't fit is reported and dropped.
 */
#include "support/level_test.h"

namespace Zelmor::Glinterra
{
namespace
{
class SavedBoard : public LevelTest
{
protected:
    static void Leave()
    {
        Data::GameManager->OnYesToMain();
        RunFrames(1);
        ASSERT_EQ(Scenes::ActiveName(), "Main");
    }

    static void ComeBack()
    {
        Scenes::Load("Game");
        RunFrames(2);
    }
};
} // namespace

TEST_F(SavedBoard, ComesBackAsItWasLeftEvenInTheMiddleOfASlide)
{
    StartBoard({"BCDE FAAG FHHG BCDe @IJ@ KIJK", GravityType::DOWN});
    playtest::Wait(10);
    TapPair({2, 2}, {3, 2});
    playtest::Wait(0.53f);
    // Proves that the board is left during the slide: the tile is drawn away from the cell it
    // already belongs to.
    ASSERT_NE(TileAt({2, 2}).Owner().Position(), TileAt({2, 2}).NodeReference()->Position());
    const float timeLeft = Data::GameManager->CurrentTime();
    Leave();
    ComeBack();
    // C and D have dropped by one row into the gap of the matched pair, though their slide was cut
    // short.
    EXPECT_EQ(Rows(), "B..E FCDG FHHG BCDe @IJ@ KIJK");
    EXPECT_NEAR(Data::GameManager->CurrentTime(), timeLeft, 0.05f);
    EXPECT_FALSE(Stored().HasKey("SavedLevel") || Stored().HasKey("0x") || Stored().HasKey("15SpecialTile"));
}

TEST_F(SavedBoard, ReplacesAnEarlierOneAndLeavesOutMatchedTiles)
{
    StartBoard({"AABB"}, {.preferences = {{"SavedLevel", 9}, {"0", 0}, {"77", 77}, {"2SpecialTile", 1}}});
    EXPECT_EQ(Stored().GetInt("SavedLevel"), 9);
    TapPair({1, 1}, {2, 1});
    Leave();
    ComeBack();
    EXPECT_EQ(Rows(), "..BB");
    // The leftover "2SpecialTile" of the earlier save must not stick to tile 2, which stands in
    // the third column.
    EXPECT_FALSE(TileAt({3, 1}).HaveSpecialTile());

    // With the last pair gone there is nothing left to save.
    TapPair({3, 1}, {4, 1});
    Leave();
    EXPECT_FALSE(Stored().HasKey("SavedLevel"));
}

TEST_F(SavedBoard, IsDroppedWhenItDoesNotFitTheLevel)
{
    // Each fault is made after the A pair is matched, so only tiles 2 and 3 are stored. Deleting
    // "2" therefore leaves 3 alone.
    const std::vector<std::pair<std::string, std::function<void()>>> faults{
        {"is on no cell", [] { Stored().SetFloat("2x", 12); }},
        {"is on no cell", [] { Stored().SetString("2y", "up"); }},
        {"shares its cell", [] { Stored().SetFloat("2x", Stored().GetFloat("3x")); }},
        {"has no partner", [] { Stored().DeleteKey("2"); }},
        {"tiles that the level lacks", [] { Stored().SetInt("40", 40); }},
        {"unknown special tile", [] { Stored().SetInt("2SpecialTile", 1); }},
    };
    StartBoard({"AABB"});
    for (const auto& [message, damage] : faults)
    {
        // One message occurs twice in the list, so the count is compared with the one before this
        // round.
        const int reports = log.Count(message);
        TapPair({1, 1}, {2, 1});
        Leave();
        damage();
        ComeBack();
        EXPECT_EQ(Rows(), "AABB") << message;
        EXPECT_EQ(log.Count(message), reports + 1) << message;
        EXPECT_FALSE(Stored().HasKey("SavedLevel"));
    }
}
} // namespace Zelmor::Glinterra
