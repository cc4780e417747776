/*
 * Checks how finished duels are remembered and how they set the opponent's pace. UpdateMatchResult
 * keeps the last five results, oldest first, and from the sixth duel on passes their number of
 * wins to UpdateSlowRate, which multiplies the stored pace. A smaller pace means a quicker
 * opponent. The tests read both straight from the preferences, where -1 stands for a value not
 * stored yet.
 */
#include "online/duel/duel_mode_manager.h"

#include "game/state/data.h"
#include "support/engine_test.h"

namespace Zelmor::Glinterra
{
namespace
{
class DuelHistory : public EngineTest
{
protected:
    std::vector<int> History() const
    {
        std::vector<int> history;
        history.reserve(std::size(DuelModeManager::recentMatchResultKeys));
        for (const char* key : DuelModeManager::recentMatchResultKeys)
            history.push_back(preferences.HasKey(key) ? preferences.GetInt(key) : -1);
        return history;
    }

    float SlowRate() const { return preferences.GetFloat(DuelModeManager::slowRateKey, -1); }

    DuelModeManager& duel = Root().AddChild().Add<DuelModeManager>();
};
} // namespace

TEST_F(DuelHistory, FiveDuelsFillItAndTheSixthAdaptsThePace)
{
    for (const bool won : {true, false, true, true, false})
        duel.UpdateMatchResult(won);
    EXPECT_EQ(History(), (std::vector{1, 0, 1, 1, 0}));
    // Five results only fill the slots. The pace is first written when a sixth pushes the oldest
    // out.
    EXPECT_EQ(SlowRate(), -1);

    // Three of the last five won: the opponent gets quicker.
    duel.UpdateMatchResult(true);
    EXPECT_EQ(History(), (std::vector{0, 1, 1, 0, 1}));
    EXPECT_FLOAT_EQ(SlowRate(), 1.5f * 0.9f);

    duel.UpdateMatchResult(false);
    // A loss can still make the opponent quicker: what counts is the three wins in the last five,
    // not the latest result.
    EXPECT_EQ(History(), (std::vector{1, 1, 0, 1, 0}));
    EXPECT_FLOAT_EQ(SlowRate(), 1.5f * 0.9f * 0.9f);

    // Two of five, a draw counting as no win: slower again.
    duel.UpdateMatchResult(false);
    EXPECT_EQ(History(), (std::vector{1, 0, 1, 0, 0}));
    EXPECT_FLOAT_EQ(SlowRate(), 1.5f * 0.9f * 0.9f * 1.11f);
}

TEST_F(DuelHistory, TheFactorMovesByTheNumberOfWins)
{
    // Up to two wins slow the opponent down and three to five speed it up. Counts outside 0 to 5
    // leave the pace as it is.
    const std::pair<int, float> CASES[] = {{0, 1.11f}, {2, 1.11f}, {3, 0.9f}, {5, 0.9f}, {6, 1}, {-1, 1}};
    for (const auto& [wins, factor] : CASES)
    {
        // Set anew for each case, so that the factors don't multiply up.
        preferences.SetFloat(DuelModeManager::slowRateKey, 2);
        DuelModeManager::UpdateSlowRate(wins);
        EXPECT_FLOAT_EQ(SlowRate(), 2 * factor) << wins;
    }
}
TEST_F(DuelHistory, AnUnreadablePaceAdaptsFromTheFirstOne)
{
    // A pace of 0 would stay 0 for good, and the opponent would take a pair every frame.
    for (const platform::Preferences::Value& damaged :
         {platform::Preferences::Value{std::string("quick")}, platform::Preferences::Value{0.0},
          platform::Preferences::Value{-2.0}})
    {
        preferences.Set(DuelModeManager::slowRateKey, damaged);
        DuelModeManager::UpdateSlowRate(3);
        // A text, a zero and a negative number each give way to 1.5, which three wins turn into
        // 1.35.
        EXPECT_FLOAT_EQ(SlowRate(), 1.5f * 0.9f);
    }
}
} // namespace Zelmor::Glinterra
