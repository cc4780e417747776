// A seeded monkey taps fast and everywhere on a board with gravity and all three special tiles. Whatever it does, no
// tile loses its partner or its cell, no count goes below zero, and the player always has a way forward.
#include "engine/base/random.h"
#include "game/boosters/booster.h"
#include "support/level_test.h"

#include <fmt/core.h>

#include <algorithm>

namespace Zelmor::Glinterra
{
namespace
{
using namespace Data::ConstStrings;
using playtest::Wait;

class Monkey : public LevelTest, public testing::WithParamInterface<int>
{
protected:
    static constexpr int STEPS = 500;

    /// Reads like a sentence of the log when it fails.
    static std::string Fault()
    {
        if (std::string board = playtest::BoardFault(); !board.empty())
            return board;
        if (Data::CollectedGem() < 0)
            return "the wallet is below zero";
        for (const auto type : {Zelmor_BoosterItem::Type::SHUFFLE, Zelmor_BoosterItem::Type::HINT,
                                Zelmor_BoosterItem::Type::BOMB, Zelmor_BoosterItem::Type::FREEZE})
        {
            if (Data::LoadInt(Zelmor_BoosterItem::Key(type)) < 0)
                return fmt::format("{} is below zero", Zelmor_BoosterItem::Key(type));
        }
        return {};
    }

    static bool IsInLevel() { return Scenes::ActiveName() == GAME_SCENE && Data::BoardManager; }

    void Act(Random& random)
    {
        static constexpr std::array CONTROLS{"shuffleButton",    "hintButton",    "bombButton",   "freezeButton",
                                             "shuffleAddButton", "bombAddButton", "buyBtn",       "closeBtn",
                                             "messageOkBtn",     "pauseButton",   "resumeButton", "okBtn",
                                             "rewardAdBtn",      "adCloseButton"};
        const int roll = random.Range(0, 100);
        std::vector<Handle<Zelmor_Tile>> tiles;
        for (const auto& tile : Board().GridTiles())
            tiles.push_back(tile);

        const bool isPaused = CanPress("resumeButton") || CanPress("noButton");
        if (roll < 40 && !tiles.empty() && !isPaused)
        {
            const auto& tile = random.Pick(tiles);
            if (!tile->IsMatched())
                Tap(*tile);
        }
        else if (roll < 60)
        {
            if (const auto pair = Board().FindValidMatch())
            {
                // Handles: the first tap may set tiles moving.
                const Handle<Zelmor_Tile> second = pair->second;
                Tap(*pair->first);
                if (second)
                    Tap(*second);
            }
        }
        else if (roll < 90)
        {
            if (const char* control = random.Pick(CONTROLS); CanPress(control))
                Press(control, 0);
        }
        else if (roll < 92)
        {
            playtest::Pause();
            RunFrames(random.Range(1, 30));
            playtest::Resume();
        }
        else if (roll < 95 && Zelmor_Booster::Instance()->addBoosterPanel->IsActive())
        {
            // Elsewhere the back key leaves the level, which ends the run.
            playtest::PressBack();
        }
        RunFrames(random.Range(1, 40));
    }

    /// Closes what the monkey left open, an ad that came in the meantime first, and lets the board come to rest.
    static void Settle()
    {
        for (int round = 0; round < 10; ++round)
        {
            for (const char* control :
                 {"adCloseButton", "closeBtn", "messageOkBtn", "noButton", "resumeButton", "okBtn"})
            {
                if (CanPress(control))
                    Press(control, 0);
            }
            Wait(2);
        }
    }
};
} // namespace

TEST_P(Monkey, NeverBreaksTheBoardNorLeavesThePlayerStuck)
{
    const int seed = GetParam();
    SCOPED_TRACE(fmt::format("monkey seed {}", seed));
    Random random(static_cast<std::uint64_t>(seed));
    const Drawing drawing{.rows = "ABCDEF GHIJKL MNOPQR STUVWX YZ@abc FEDCBA LKJIHG RQPONM XWVUTS @ABZYC",
                          .gravity = static_cast<GravityType>(1 + seed % 9),
                          .seconds = 600,
                          .bombs = {{4, 1}, {2, 7}}};
    StartBoard(drawing, {.preferences = {{CURRENT_LEVEL, 20},
                                         {COLLECTED_GEM, 9},
                                         {CURRENT_SHUFFLE, 1},
                                         {CURRENT_HINT, 2},
                                         {CURRENT_BOMB, 1},
                                         {CURRENT_FREEZE, 1}},
                         .seed = static_cast<std::uint64_t>(seed)});

    for (int step = 0; step < STEPS && IsInLevel() && !Data::GameManager->IsOver(); ++step)
    {
        Act(random);
        // A blast ends the level, and takes its tile with it: what is left of the board no longer counts.
        if (!IsInLevel() || Data::GameManager->IsOver())
            break;
        ASSERT_EQ(Fault(), "") << "at step " << step << ": " << Rows();
    }
    if (!IsInLevel())
        return;

    Settle();
    const bool isOver = Data::GameManager->IsOver();
    if (!isOver)
    {
        ASSERT_EQ(Fault(), "") << Rows();
    }
    const bool canMove = Board().FindValidMatch().has_value() && Board().AcceptsTaps();
    EXPECT_TRUE(playtest::TilesLeft() == 0 || isOver || canMove) << "stuck on " << Rows();
    // A level that is over, won or lost, still leads somewhere: an ad's close, a popup's buttons.
    if (isOver)
    {
        const auto widgets = playtest::ListWidgets();
        EXPECT_TRUE(std::ranges::any_of(widgets, &playtest::WidgetInfo::reachable)) << "nothing to tap after the end";
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, testing::Range(1, 17));
} // namespace Zelmor::Glinterra
