/*
 * Plays small drawn boards and checks the boosters from their introduction to purchase, use and
 * refusal. A test starts a board with chosen stored values, presses buttons by name as a player
 * would, lets game time pass with Wait, and then reads the result from the screen, the store and
 * the booster controller. Stock, gems and clock are shared with the rest of the game, so an amount
 * is often checked in more than one place. Calls straight into the controller bring requests at
 * moments when the board is busy or the stock is empty. One test compares opening levels and
 * prices with the level files instead of playing a board through.
 */
#include "engine/base/assets.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "game/boosters/booster.h"
#include "game/controller/game_manager.h"
#include "game/level/level.h"
#include "game/level/level_catalog.h"
#include "services/remote_config/firebase_controller.h"
#include "support/level_test.h"

#include <limits>
#include <set>

namespace Zelmor::Glinterra
{
namespace
{
using namespace Data::ConstStrings;
using playtest::Wait;

class Boosters : public LevelTest
{
protected:
    /// Every booster open, one of each, and a few gems.
    static Launch Stocked(int gems = 5)
    {
        // Level 20 is past the opening levels, which a later test caps at 12, so no booster is
        // locked here and one use takes its stock from 1 to 0.
        return {.preferences = {{CURRENT_LEVEL, 20},
                                {COLLECTED_GEM, gems},
                                {CURRENT_SHUFFLE, 1},
                                {CURRENT_HINT, 1},
                                {CURRENT_BOMB, 1},
                                {CURRENT_FREEZE, 1}}};
    }

    // Collects the cells of the tiles not matched yet, as column and row. The set leaves out which
    // tile sits where, so two results are equal when tiles have swapped among the same cells and
    // differ when one has moved to an empty cell.
    static std::set<std::pair<int, int>> TakenCells()
    {
        std::set<std::pair<int, int>> cells;
        for (const auto& tile : Board().GridTiles())
        {
            if (!tile->IsMatched())
                cells.emplace(tile->NodeReference()->ArrayPosition().column,
                              tile->NodeReference()->ArrayPosition().row);
        }
        return cells;
    }

    static Zelmor_Booster& Controller() { return *Zelmor_Booster::Instance(); }
};
} // namespace

TEST_F(Boosters, BelowItsLevelABoosterOnlySaysWhenItOpens)
{
    // Four stored hints don't help at level 2: the opening level decides first, so the add button
    // brings a warning in place of the dialog.
    StartBoard({"AABB"}, {.preferences = {{CURRENT_LEVEL, 2}, {CURRENT_HINT, 4}}});
    EXPECT_FALSE(CanPress("hintButton"));
    Press("hintAddButton");
    EXPECT_FALSE(Controller().IsOpen());
    EXPECT_GT(Controller().hint->warning->Opacity(), 0);
    EXPECT_TRUE(Shows("Unlocks at level 3"));
    Wait(Zelmor_BoosterItem::WARNING_MESSAGE_DURATION + 0.1f);
    EXPECT_EQ(Controller().hint->warning->Opacity(), 0);
}

TEST_F(Boosters, TheFirstUseAtItsLevelIsFreeAndGivesOneOnTop)
{
    // The stored 1 marks the introduction as still due. No shuffles are stored, so the count of 1
    // after the press can only come from the gift, and the use itself has cost nothing.
    StartBoard({"ABCD ABCD"}, {.preferences = {{CURRENT_LEVEL, 6}, {SHUFFLE_INIT, 1}}});
    EXPECT_EQ(Stored().GetInt(SHUFFLE_INIT, 1), 0) << "the bubble's first showing is its last";
    EXPECT_TRUE(Controller().shuffle->info->IsActive());
    EXPECT_FALSE(Board().AcceptsTaps());
    const float timeLeft = Data::GameManager->CurrentTime();
    Wait(2);
    EXPECT_EQ(Data::GameManager->CurrentTime(), timeLeft) << "the clock waits while the board takes no tap";

    Press("shuffleButton");
    EXPECT_TRUE(Zelmor_Booster::IsShuffling());
    EXPECT_EQ(Stored().GetInt(CURRENT_SHUFFLE), 1);
    EXPECT_FALSE(Controller().shuffle->info->IsActive());
    Wait(1);
    EXPECT_TRUE(Board().AcceptsTaps());
    EXPECT_LT(Data::GameManager->CurrentTime(), timeLeft);
    EXPECT_EQ(Stored().GetInt("powerup_total_use"), 1);
}

TEST_F(Boosters, NewBoostersAreIntroducedOneAtATimeAndTheClockWaitsForTheLast)
{
    // Two introductions are due at once. The shuffle goes first and the bomb's bubble waits for
    // it, so the clock has to stay held across the gap between them.
    StartBoard({"ABCD ABCD ABCD ABCD"}, {.preferences = {{CURRENT_LEVEL, 8}, {SHUFFLE_INIT, 1}, {BOMB_INIT, 1}}});
    const float timeLeft = Data::GameManager->CurrentTime();
    // The held clock still shows its full hundred seconds, 01:40.
    EXPECT_EQ(Data::UiManager->timePanel.Text(), "01:40") << "the time shows while the clock waits";
    EXPECT_TRUE(Controller().shuffle->info->IsActive());
    EXPECT_FALSE(Controller().bomb->info->IsActive());

    Press("shuffleButton");
    Wait(1);
    EXPECT_TRUE(Controller().bomb->info->IsActive());
    EXPECT_FALSE(Board().AcceptsTaps());
    EXPECT_EQ(Data::GameManager->CurrentTime(), timeLeft);

    Press("bombButton");
    Wait(1.5f);
    EXPECT_FALSE(Controller().bomb->info->IsActive());
    EXPECT_TRUE(Board().AcceptsTaps());
    EXPECT_LT(Data::GameManager->CurrentTime(), timeLeft) << "the clock runs once both have been tried";
    EXPECT_EQ(Stored().GetInt(CURRENT_SHUFFLE), 1);
    EXPECT_EQ(Stored().GetInt(CURRENT_BOMB), 1);
}

TEST_F(Boosters, AUseCountedAtTheTopOfItsRangeStaysThere)
{
    // One more than the largest int would overflow, so the counter has to stay at its top while
    // the hint itself is spent as usual, from 1 to 0.
    constexpr int TOP = std::numeric_limits<int>::max();
    StartBoard({"ABCD ABCD"}, {.preferences = {{CURRENT_LEVEL, 20}, {CURRENT_HINT, 1}, {"powerup_total_use", TOP}}});
    Press("hintButton");
    EXPECT_EQ(Stored().GetInt(CURRENT_HINT), 0);
    EXPECT_EQ(Stored().GetInt("powerup_total_use"), TOP);
}

TEST_F(Boosters, BuyingTakesThePriceOrSaysThatTheGemsAreShort)
{
    const int price = 2;
    // With 2 gems at a price of 2 the purchase leaves 2 - 1 * 2 = 0 gems and one hint. With 1 gem
    // nothing is sold and 1 - 0 * 2 = 1 gem stays.
    for (const auto& [gems, count, message] : {std::tuple{price, 1, "Hint added!"}, {price - 1, 0, "Not enough gems!"}})
    {
        StartBoard({"AABB"}, {.preferences = {{CURRENT_LEVEL, 20}, {COLLECTED_GEM, gems}, {CURRENT_HINT, 0}}});
        // Both cases are built around this price, so a different one ends the test here instead of
        // failing further down with misleading numbers.
        ASSERT_EQ(Controller().hint->price, price);
        Press("hintAddButton");
        EXPECT_TRUE(Controller().IsOpen());
        Wait(0.5f);
        EXPECT_TRUE(Data::FreezeTime()) << "the clock waits while the player shops";
        Press("buyBtn");
        EXPECT_EQ(Controller().messageTxt->Text(), message);
        EXPECT_EQ(Stored().GetInt(CURRENT_HINT), count);
        EXPECT_EQ(Data::CollectedGem(), gems - count * price);
        EXPECT_EQ(Data::UiManager->gemTxt->Text(), std::to_string(gems - count * price));
        Press("messageOkBtn");
        EXPECT_FALSE(Data::FreezeTime() || Controller().addBoosterPanel->IsActive());
    }
}

TEST_F(Boosters, TheBackKeyClosesTheDialogAndStaysInTheLevel)
{
    StartBoard({"AABB"}, {.preferences = {{CURRENT_LEVEL, 20}, {CURRENT_HINT, 0}}});
    Press("hintAddButton");
    Wait(0.5f);
    // A sale and a refusal both raise the message, so the back key meets two layers, message and
    // dialog. One press has to close both without leaving the level.
    Press("buyBtn");
    ASSERT_TRUE(Controller().IsMessageOpen());
    playtest::PressBack();
    Wait(1);
    EXPECT_EQ(Scenes::ActiveName(), GAME_SCENE);
    EXPECT_FALSE(Controller().addBoosterPanel->IsActive());
    EXPECT_TRUE(Board().AcceptsTaps());
}

TEST_F(Boosters, TheBuyDialogGoesWithTheEndOfTheLevel)
{
    // Opened while the last pair is on its way out, and after the board is clear.
    StartBoard({"AABB"}, {.preferences = {{CURRENT_LEVEL, 20}, {CURRENT_HINT, 0}}});
    TapPair({1, 1}, {2, 1});
    Wait(1);
    TapPair({3, 1}, {4, 1});
    Press("hintAddButton");
    ASSERT_TRUE(Controller().IsOpen());
    Wait(1);
    EXPECT_FALSE(Controller().addBoosterPanel->IsActive());
    EXPECT_FALSE(Data::FreezeTime());
    // Called directly, because the cleared board has to refuse the dialog whoever asks for it.
    Controller().OnShowAddBoosterPanel(Controller().hint.Get());
    EXPECT_FALSE(Controller().addBoosterPanel->IsActive());
}

TEST_F(Boosters, AShuffleKeepsTheCellsRunsAloneAndLeavesAMatchedPairWhereItIs)
{
    StartBoard({"ABCD EFGH ABCD EFGH"}, Stocked());
    const auto before = TakenCells();
    Press("shuffleButton");
    EXPECT_FALSE(Board().AcceptsTaps());
    // The press has spent the one shuffle and its animation is running. This second call must not
    // disturb it: the cells have to match and taps have to return within the second.
    Controller().Shuffle();
    Wait(1);
    EXPECT_EQ(Stored().GetInt(CURRENT_SHUFFLE), 0);
    EXPECT_EQ(TakenCells(), before);
    EXPECT_TRUE(Board().AcceptsTaps());

    // The shuffle has to leave a playable pair, since the rest of the test is built on the one
    // found here.
    const auto pair = *Board().FindValidMatch();
    const Vec2 place = pair.first->Owner().Position();
    const Handle<Zelmor_Tile> matched = pair.first;
    Tap(*pair.first);
    Tap(*pair.second);
    // The stock is at 0, so the button would not shuffle again. The direct call starts a shuffle
    // while the tapped pair is still on its way out, and that pair must stay out of it.
    Controller().Shuffle();
    RunFrames(20);
    EXPECT_EQ(matched->Owner().Position(), place);
    Wait(2);
    EXPECT_EQ(playtest::BoardFault(), "");
    EXPECT_EQ(TakenCells().size(), before.size() - 2);
}

TEST_F(Boosters, TheHintPassesOverIce)
{
    // The two A tiles lie side by side, but one is under ice, so the hint has to name the B pair
    // in columns 3 and 4.
    StartBoard({"aABB"}, Stocked());
    Press("hintButton");
    ASSERT_EQ(Data::TileHint.size(), 2U);
    for (const auto& tile : Data::TileHint)
        EXPECT_EQ(tile->Id(), "2");
    EXPECT_TRUE(Controller().HintActive());
    TapPair({3, 1}, {4, 1});
    EXPECT_FALSE(Controller().HintActive());
}

TEST_F(Boosters, TheBombTakesTwoWholePairsAndThenLetsTheBoardGo)
{
    // Twelve tiles lie here. The bomb takes two pairs out of the count at once, 12 - 4 = 8, well
    // before its animation ends and taps return.
    StartBoard({"AB@C CBAD D@EE"}, Stocked());
    const int stars = Data::CollectedStar;
    Press("bombButton");
    EXPECT_FALSE(Board().AcceptsTaps());
    EXPECT_EQ(playtest::TilesLeft(), 8);
    Wait(2);
    EXPECT_EQ(playtest::BoardFault(), "");
    EXPECT_TRUE(Board().AcceptsTaps());
    EXPECT_GT(Data::CollectedStar, stars);
    EXPECT_EQ(Stored().GetInt(CURRENT_BOMB), 0);
    EXPECT_TRUE(Controller().bomb->addBtn->Owner().IsActive());
    Press("bombButton");
    EXPECT_TRUE(Controller().IsOpen()) << "an empty booster offers itself for sale";
}

TEST_F(Boosters, TimeFreezesForAMinuteAndTheBuyDialogDoesNotEndIt)
{
    Launch launch = Stocked();
    // An empty stock gives the shuffle its add button, which opens the dialog in the middle of the
    // freeze.
    launch.preferences[CURRENT_SHUFFLE] = 0;
    StartBoard({.rows = "AABB", .seconds = 100}, launch);
    Press("freezeButton");
    const float time = Data::GameManager->CurrentTime();
    Wait(20);
    Press("shuffleAddButton");
    Wait(0.5f);
    Press("closeBtn");
    Wait(20);
    EXPECT_EQ(Data::GameManager->CurrentTime(), time);
    // The waits came to 40.5 seconds so far, inside the minute. These 21 bring them to 61.5, so
    // the clock must have run again for more than half a second.
    Wait(21);
    EXPECT_LT(Data::GameManager->CurrentTime(), time - 0.5f);
}

TEST_F(Boosters, OpenOneAtATimeAwayFromANewSpecialTileOrTheRatingQuestion)
{
    StartBoard({"AABB"});
    std::set<int> openings;
    for (const auto& item : {Controller().shuffle, Controller().hint, Controller().bomb, Controller().timeFreeze})
    {
        // The hint opens at level 3 and costs 2, exactly the most that the price check below
        // allows: 3 - 1 = 2.
        const int level = item->levelStartAvailable;
        EXPECT_TRUE(openings.insert(level).second) << "two boosters open at level " << level;
        EXPECT_LE(level, 12);
        // One gem for each level won before it, the first included.
        EXPECT_LE(item->price, level - 1) << Zelmor_BoosterItem::Key(item->boosterType);
    }

    FirebaseController& config = *FirebaseController::Instance();
    for (const int level : {config.RateUsFirstTime(), config.RateUsSecondTime(), config.RateUsThirdTime()})
        EXPECT_FALSE(openings.contains(level)) << "the rating question comes at level " << level;

    for (const std::string_view list : {"main", "a", "b", "c", "d", "e", "f", "g"})
    {
        // Starts empty for each list, because a player follows one list and meets a kind of
        // special tile for the first time there.
        std::set<SpecialTileKind> seen;
        // The set is sorted, so its last entry is the highest opening level. Levels after it can't
        // clash with an opening and need no reading.
        for (int number = 1; number <= *openings.rbegin(); ++number)
        {
            const Zelmor_Level level = Zelmor_Level::FromJson(Assets::Read(LevelCatalog::FileName(list, number)));
            for (const auto& tile : level.TileData())
            {
                if (tile.HaveSpecialTile() && seen.insert(tile.SpecialTileType()).second)
                {
                    EXPECT_FALSE(openings.contains(number)) << list << " " << number << " brings a special tile";
                }
            }
        }
    }
}

TEST_F(Boosters, GiftsAddToTheStoredCount)
{
    // Below its level the button never read the store.
    StartBoard({"AABB"}, {.preferences = {{CURRENT_LEVEL, 1}, {CURRENT_HINT, 3}}});
    // The gift has to be added to the stored count, 3 + 2 = 5. Adding to the count the locked
    // button holds would lose the three.
    Controller().AddHint(2);
    EXPECT_EQ(Stored().GetInt(CURRENT_HINT), 5);
}
} // namespace Zelmor::Glinterra
