#include "game/tutorial/tutorial.h"
#include "online/duel/duel_mode_manager.h"
#include "support/level_test.h"

namespace Zelmor::Glinterra
{
namespace
{
class TutorialScene : public LevelTest
{
protected:
    void StartTutorial()
    {
        Start({.scene = "Tutorial"});
        WaitUntil([] { return Zelmor_Tutorial::Instance() && Zelmor_Tutorial::Instance()->CurrentSequence() == 1; });
    }

    static std::vector<Zelmor_Tile*> TilesOf(int id)
    {
        std::vector<Zelmor_Tile*> tiles;
        for (const auto& tile : Board().GridTiles())
        {
            if (tile && !tile->IsMatched() && tile->Id() == std::to_string(id))
                tiles.push_back(tile.Get());
        }
        return tiles;
    }

    /// Taps the pair of the step that is open, and waits for the next one.
    static void PlayStep(int id)
    {
        for (Zelmor_Tile* tile : TilesOf(id))
            Tap(*tile);
        playtest::Wait(2.5f);
    }

    static bool Showing(const Handle<Object>& object) { return object->IsActiveInTree(); }
};
} // namespace

TEST_F(TutorialScene, LeadsPairByPairIntoTheFirstLevel)
{
    StartTutorial();
    const Zelmor_Tutorial& tutorial = *Zelmor_Tutorial::Instance();
    EXPECT_TRUE(Showing(tutorial.handAnim));
    EXPECT_FALSE(Showing(tutorial.patterns));

    // Only the open step's pair takes taps.
    Tap(*TilesOf(5).front());
    Tap(*TilesOf(5).back());
    playtest::Wait(1);
    EXPECT_EQ(TilesOf(5).size(), 2);

    for (int id = 1; id <= 10; ++id)
    {
        EXPECT_EQ(Showing(tutorial.skipBtn), id >= 7) << id;
        EXPECT_EQ(Showing(tutorial.infoPanel), id <= 6) << id;
        PlayStep(id);
        if (id == 1)
        {
            EXPECT_FALSE(Showing(tutorial.handAnim));
            EXPECT_TRUE(Showing(tutorial.patterns));
        }
        if (id < 10)
        {
            EXPECT_TRUE(TilesOf(id).empty()) << id;
        }
    }
    EXPECT_EQ(Scenes::ActiveName(), "Game");
    EXPECT_EQ(Stored().GetInt("Tutorial"), 0);
    EXPECT_EQ(Data::CurrentLevel(), 1);
}

TEST_F(TutorialScene, TheSkipButtonLeadsOnAtOnceAndLeavingBringsTheTutorialBack)
{
    StartTutorial();
    playtest::PressBack();
    playtest::Wait(1);
    EXPECT_EQ(Scenes::ActiveName(), "Main");
    EXPECT_EQ(Stored().GetInt("Tutorial", 1), 1);

    StartTutorial();
    for (int id = 1; id <= 6; ++id)
        PlayStep(id);
    Press("skipButton");
    playtest::RunFrames(2);
    EXPECT_EQ(Scenes::ActiveName(), "Game");
    EXPECT_EQ(Stored().GetInt("Tutorial"), 0);
}

// Duels open at the first level here, so a new player may ask for one first: the tutorial comes before it, plays as
// it always does, and hands over to the duel.
TEST_F(TutorialScene, ADuelAskedForFirstComesAfterTheTutorial)
{
    Start({.scene = "Main", .preferences = {{"c_duel_start_level", 1}}});
    Press("okButton");
    Press("duelButton");
    Press("playButton");
    EXPECT_TRUE(WaitUntil(
        [] { return Zelmor_Tutorial::Instance() && Zelmor_Tutorial::Instance()->CurrentSequence() == 1; }, 5));

    for (int id = 1; id <= 10; ++id)
    {
        PlayStep(id);
        ASSERT_EQ(Zelmor_Tutorial::Instance() ? Zelmor_Tutorial::Instance()->CurrentSequence() : 11, id + 1) << id;
    }
    EXPECT_EQ(Scenes::ActiveName(), "Game");
    EXPECT_EQ(Stored().GetInt("Tutorial"), 0);
    // The ticket goes as the duel's header opens, after the search for an opponent.
    EXPECT_TRUE(WaitUntil([] { return Data::UiManager && Data::UiManager->IsOpen(WindowType::DuelTop); }, 10));
    EXPECT_EQ(Stored().GetInt("RemainingDuelCount"), 4);
}
} // namespace Zelmor::Glinterra
