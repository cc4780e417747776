/*
 * Plays whole duels in a running level and checks the opponent's moves, the score bar, the result,
 * its gems and the tickets. StartDuel stores the pace and the tickets and returns once the search
 * is over. A test then lets a quick opponent play, or slows it to a standstill and scores by hand
 * through the manager or the top panel. CheckIfLevelCleared(true) ends a duel without the board
 * being played out, after which ResultOpens waits for the closing window.
 */
#include "engine/ui/slider.h"
#include "game/boosters/booster.h"
#include "online/duel/duel_mode_manager.h"
#include "online/duel/duel_top_panel.h"
#include "support/level_test.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace Zelmor::Glinterra
{
namespace
{
/// A duel at a level with duels, against an opponent as quick as `slowRate` makes it, once the search is over.
class Duel : public LevelTest
{
protected:
    // The pace scales the wait between the opponent's moves. On a full board 0.01 gives waits of
    // 0.01 to 0.06 seconds, and 1000 gives more than ten minutes, so that the opponent doesn't
    // move during a test.
    void StartDuel(float slowRate = 1.5f, int firstTime = 0, int tickets = 5)
    {
        StartLevel(20, {.preferences = {{"Duel", 1},
                                        {"DuelFirstTime", firstTime},
                                        {"SlowRate", slowRate},
                                        {"RemainingDuelCount", tickets},
                                        {"NickName", "Ana"},
                                        {"SelectedAvatar", 3}}});
        // The opening of the top panel marks the end of the search. A failure here leaves only
        // this helper, not the test.
        ASSERT_TRUE(WaitUntil([] { return Data::UiManager->IsOpen(WindowType::DuelTop); }, 7));
    }

    static DuelModeManager& Manager() { return *DuelModeManager::Instance(); }

    /// Closes the interstitial that a cleared board brings, and waits for the result.
    static bool ResultOpens(float limitSeconds)
    {
        return WaitUntil(
            [] {
                // Looked for on every poll, because the advertisement can come up at any moment of
                // the wait and would keep the result behind it.
                if (CanPress("adCloseButton"))
                    Press("adCloseButton");
                return Data::UiManager->IsOpen(WindowType::DuelLevelEnd);
            },
            limitSeconds);
    }
    static int Count(const char* key) { return Stored().GetInt(key); }
};
} // namespace

TEST_F(Duel, TheOpponentClearsABoardAloneAndWinsOnce)
{
    StartDuel(0.05f);
    // The ticket is spent by the time the duel begins, not when it ends.
    EXPECT_EQ(Count("RemainingDuelCount"), 4);
    ASSERT_TRUE(ResultOpens(120));

    EXPECT_EQ(Manager().MatchResult(), DuelMatchResult::OpponentWin);
    EXPECT_EQ(Manager().UserScore(), 0);
    EXPECT_GT(Manager().OpponentScore(), 60);
    EXPECT_EQ(std::tuple(Count("DuelMatchCount"), Count("DuelLoseCount"), Count("DuelWinCount")), std::tuple(1, 1, 0));
    // The first of the five result slots holds 0 for a loss.
    EXPECT_EQ(Count("MATCH_1"), 0);
    EXPECT_TRUE(Shows("You lost"));

    // A later report of the empty board, however it comes, counts nothing again.
    Manager().CheckIfLevelCleared(false);
    Manager().CheckIfLevelCleared(true);
    EXPECT_EQ(Count("DuelMatchCount"), 1);
}

TEST_F(Duel, TheOpponentLeavesThePlayersPairAlone)
{
    StartDuel(1000);
    ASSERT_TRUE(playtest::PlayMove());
    std::vector<Zelmor_Tile*> players;
    for (const auto& tile : Board().GridTiles())
    {
        // A matched pair stays in the grid until its removal, so it can still be picked out here.
        if (tile->IsMatched())
            players.push_back(tile.Get());
    }
    ASSERT_EQ(players.size(), 2U);

    // Within the half second before the player's pair goes, the opponent takes every other pair it can.
    int taken = 0;
    // The loop runs no frames itself, so the player's pair is still waiting to be removed while
    // the opponent's pairs are taken.
    while (const auto pair = Board().FindValidMatch())
    {
        EXPECT_EQ(std::ranges::count_if(players,
                                        [&](Zelmor_Tile* tile) { return tile == pair->first || tile == pair->second; }),
                  0);
        Board().PlayValidMatch();
        ++taken;
    }
    EXPECT_GT(taken, 0);
    EXPECT_GT(Manager().duelTopPanel->RightScore(), 0);
    // The opponent has no pair left to take, yet the duel goes on.
    EXPECT_FALSE(Manager().IsOver());
}

TEST_F(Duel, TheOpponentWaitsForAShuffleToEnd)
{
    StartDuel(0.01f);
    Zelmor_Booster::Instance()->Shuffle();
    const int tiles = playtest::TilesLeft();
    ASSERT_TRUE(Board().Shuffling);
    while (Board().Shuffling)
    {
        // At this pace an opponent that ignored the shuffle would have taken a pair within a few
        // frames.
        EXPECT_EQ(playtest::TilesLeft(), tiles);
        RunFrames(1);
    }
    EXPECT_TRUE(WaitUntil([tiles] { return playtest::TilesLeft() < tiles; }, 1));
}

TEST_F(Duel, TheFirstDuelExplainsItselfBeforeTheOpponentMoves)
{
    StartDuel(0.01f, 1);
    const int tiles = playtest::TilesLeft();
    for (int page = 0; page < 4; ++page)
    {
        EXPECT_FALSE(Board().AcceptsTaps());
        // One second is many times the opponent's longest wait of about 0.06 seconds, so an
        // unchanged board shows that it is held back on each page.
        playtest::Wait(1);
        EXPECT_EQ(playtest::TilesLeft(), tiles);
        Press("instructionNextButton");
    }
    // Cleared after the last page, so the next duel starts without the explanation.
    EXPECT_EQ(Count("DuelFirstTime"), 0);
    EXPECT_TRUE(Board().AcceptsTaps());
    EXPECT_TRUE(WaitUntil([tiles] { return playtest::TilesLeft() < tiles; }, 1));
}

TEST_F(Duel, TheBarDecidesAndStopsAtItsEnds)
{
    StartDuel(1000);
    DuelTopPanel& panel = *Manager().duelTopPanel;
    // The panel takes the length of the board's latest path as the points, so it has to be set
    // before each call. A length of 0 scores nothing for that side.
    const auto score = [&panel](int left, int right) {
        Board().SetLatestPathLength(left);
        panel.LeftScored();
        Board().SetLatestPathLength(right);
        panel.RightScored();
    };

    // The player leads by more than the bar holds; the opponent's comeback then turns it, the totals aside.
    score(200, 0);
    // The bar starts in the middle at 125 and ends at 250. 125 + 200 stops at 250, and the 75
    // points beyond are lost to the bar, though not to the total.
    EXPECT_EQ(panel.progressBar->Value(), 250);
    EXPECT_EQ(panel.leftFiller->Value(), 125);
    score(0, 130);
    // 250 - 130 = 120 lies 5 below the middle, so the opponent leads by 5 while the player's total
    // is still 70 ahead.
    EXPECT_EQ(panel.progressBar->Value(), 120);
    EXPECT_EQ(panel.rightFiller->Value(), 5);
    EXPECT_EQ(std::pair(panel.LeftScore(), panel.RightScore()), std::pair(200, 130));
    EXPECT_EQ(panel.GetResult(), DuelMatchResult::OpponentWin);

    score(5, 0);
    EXPECT_EQ(panel.GetResult(), DuelMatchResult::Draw);
    // Each GetResult call records a duel, so the two calls above count as one loss and one draw.
    // It is not a plain getter and must run once per duel.
    EXPECT_EQ(std::tuple(Count("DuelMatchCount"), Count("DuelLoseCount"), Count("DuelWinCount")), std::tuple(2, 1, 0));
    EXPECT_EQ(Count("MATCH_2"), 0);
}

TEST_F(Duel, AnEvenBarIsADrawThatPaysOneGem)
{
    StartDuel(1000);
    // Nobody has scored, so the bar still stands in the middle.
    Manager().CheckIfLevelCleared(true);
    ASSERT_TRUE(ResultOpens(10));
    EXPECT_EQ(Manager().MatchResult(), DuelMatchResult::Draw);
    EXPECT_TRUE(Shows("Draw!"));
    EXPECT_TRUE(Shows("Gems +1"));
    EXPECT_EQ(std::tuple(Count("DuelMatchCount"), Count("DuelLoseCount"), Count("DuelWinCount")), std::tuple(1, 0, 0));
    playtest::Wait(4);
    EXPECT_TRUE(Overflows().empty());
}

TEST_F(Duel, AWinPaysThreeGemsAndLeadsToTheNextDuelWhileTicketsLast)
{
    // With the last ticket spent, the way on is the menu's duel tab.
    for (const auto& [tickets, scene] : {std::pair(2, "Game"), std::pair(1, "Main")})
    {
        StartDuel(1000, 0, tickets);
        const int wins = Count("DuelWinCount");
        // Won gems wait in the second number until they move to the first, so only the sum stays
        // comparable across the change of scene.
        const int gems = Data::CollectedGem() + Data::CurrentCollectedGem();
        Board().SetLatestPathLength(4);
        Manager().UserMatched();
        Manager().CheckIfLevelCleared(true);
        ASSERT_TRUE(ResultOpens(10));
        EXPECT_EQ(Manager().MatchResult(), DuelMatchResult::UserWin);
        EXPECT_EQ(Data::CollectedGem() + Data::CurrentCollectedGem(), gems + 3);
        EXPECT_TRUE(Shows("You won!"));
        EXPECT_TRUE(Shows("Gems +3"));
        EXPECT_EQ(Count("DuelWinCount"), wins + 1);

        Press("duelNextButton");
        ASSERT_TRUE(WaitUntil([scene = scene] { return Scenes::ActiveName() == scene; }, 5)) << tickets;
        // The scene has only just opened and the next duel's ticket is not spent yet: 2 tickets
        // leave 1 here, and 1 leaves 0.
        EXPECT_EQ(Count("RemainingDuelCount"), tickets - 1);
        // In the wallet once they have flown there, at the next level's start.
        EXPECT_EQ(Data::CollectedGem() + Data::CurrentCollectedGem(), gems + 3);
    }
    EXPECT_TRUE(WaitUntil([] { return Shows("0/5"); }, 3));
}

TEST_F(Duel, AWatchedAdDoublesAWinsGems)
{
    StartDuel(1000);
    Board().SetLatestPathLength(4);
    Manager().UserMatched();
    Manager().CheckIfLevelCleared(true);
    ASSERT_TRUE(ResultOpens(10));
    const int pending = Data::CurrentCollectedGem();
    Press("rewardedButton");
    playtest::Wait(6);
    Press("adCloseButton");
    EXPECT_TRUE(WaitUntil([] { return Shows("Gems +6"); }, 2));
    // Doubling adds the win's three gems once more to those already waiting, which makes the six
    // on show.
    EXPECT_EQ(Data::CurrentCollectedGem(), pending + 3);
    EXPECT_FALSE(CanPress("rewardedButton"));

    // The gift cards close the window and open it again: the gems double only once.
    Data::UiManager->CloseWindow(WindowType::DuelLevelEnd);
    Data::UiManager->OpenWindow(WindowType::DuelLevelEnd);
    playtest::Wait(0.5f);
    EXPECT_FALSE(CanPress("rewardedButton"));
    EXPECT_TRUE(Shows("Gems +6"));
    EXPECT_FALSE(Shows("Gems +3"));
}

TEST_F(Duel, TheOpponentsDelayFollowsTheBoardThePaceAndEveryFifthDuel)
{
    StartDuel(1.5f);
    ASSERT_EQ(playtest::TilesLeft(), 60);
    // 1.5 x (61 / 120 + 0.5) for each step, and 0.66 of that in every fifth duel.
    for (const auto& [duels, unit] : {std::pair(4, 1.5125f), std::pair(5, 1.5125f * 0.66f)})
    {
        Stored().SetInt("DuelCount", duels);
        std::set<int> steps;
        // Every delay has to be a whole number of units, from 1 to 6. So many draws make it all
        // but certain that each of the six turns up.
        for (int draw = 0; draw < 300; ++draw)
        {
            const float delay = Manager().GetOpponentDelay();
            const float step = delay / unit;
            EXPECT_NEAR(step, std::round(step), 1e-4) << delay;
            steps.insert(static_cast<int>(std::round(step)));
        }
        EXPECT_EQ(steps, (std::set{1, 2, 3, 4, 5, 6})) << duels;
    }
}

TEST_F(Duel, AnUnreadablePaceKeepsTheOpponentAtTheFirstOne)
{
    StartDuel(1.5f);
    Stored().SetString("SlowRate", "quick");
    // The shortest step at the first pace, on a full board in a duel that is not a fifth one.
    for (int draw = 0; draw < 50; ++draw)
        EXPECT_GE(Manager().GetOpponentDelay(), 1.5125f - 1e-4f);
}

TEST_F(Duel, ItIsPlayedAgainFromThePauseOnlyWithATicketLeft)
{
    for (const auto& [tickets, again] : {std::pair(2, true), std::pair(1, false)})
    {
        StartDuel(1.5f, 0, tickets);
        Press("pauseButton");
        EXPECT_TRUE(CanPress("resumeButton"));
        // Starting the duel has already taken a ticket, so 2 leave one for another go and 1 leaves
        // none.
        EXPECT_EQ(CanPress("restartButton"), again) << tickets;
    }
}
} // namespace Zelmor::Glinterra
