/*
 * Checks where the draw changes from one prize to the next in the wheel's and the gift panel's
 * weighted tables. A ticket runs from 1 to the table's total, and each entry owns as many
 * consecutive tickets as it weighs, in table order.
 */
#include "meta/rewards/gift_panel.h"
#include "meta/rewards/spin_wheel.h"

#include <gtest/gtest.h>

namespace Zelmor::Glinterra
{
namespace
{
using Prize = SpinWheelPrize;
using Reward = GiftCard::GiftCardReward;

// Strips the entry that At finds down to its prize, and turns a ticket beyond the total into an
// empty optional.
template <typename T>
std::optional<T> Drawn(const WeightedTable<T>& table, int ticket)
{
    const auto entry = table.At(ticket);
    return entry ? std::optional<T>(entry->first) : std::nullopt;
}

TEST(WeightedTable, TheWheelDrawsItsPrizesAtTheEdgesOfTheirWeights)
{
    const SpinWheel::PrizeTable table = SpinWheel::FullTable();
    EXPECT_EQ(table.Total(), 85);
    // Tickets 1 to 15 are the first prize and 16 to 24 the second, so they weigh 15 and 9. The
    // last prize holds just 84 and 85.
    const std::pair<int, Prize> draws[] = {{1, Prize::FIVE_GEMS},          {15, Prize::FIVE_GEMS},
                                           {16, Prize::TEN_GEMS},          {24, Prize::TEN_GEMS},
                                           {25, Prize::FIFTEENGEMS},       {83, Prize::UNLOCK_AVATAR},
                                           {84, Prize::UNLOCK_BACKGROUND}, {85, Prize::UNLOCK_BACKGROUND}};
    for (const auto& [ticket, prize] : draws)
        EXPECT_EQ(Drawn(table, ticket), prize) << ticket;
    EXPECT_EQ(Drawn(table, 86), std::nullopt);
}

TEST(WeightedTable, BelowTheDuelLevelTheWheelHoldsNoDuelPrizes)
{
    const SpinWheel::PrizeTable early = SpinWheel::TableForLevel(14, 15);
    // The two duel prizes weigh 85 - 69 = 16 together, so the unlocks behind them move down by 16:
    // ticket 83 becomes 67 and 85 becomes 69.
    EXPECT_EQ(early.Total(), 69);
    EXPECT_FALSE(early.Contains(Prize::TICKET));
    EXPECT_FALSE(early.Contains(Prize::REDUCE_COOLDOWN));
    // The others keep their order: the last tickets still go to the two unlocks.
    EXPECT_EQ(Drawn(early, 67), Prize::UNLOCK_AVATAR);
    EXPECT_EQ(Drawn(early, 69), Prize::UNLOCK_BACKGROUND);

    EXPECT_EQ(SpinWheel::TableForLevel(15, 15).Total(), 85);
}

TEST(WeightedTable, AGiftTakenOutLeavesTheOthersToShareTheDraw)
{
    GiftPanel::RewardTable table = GiftPanel::FullTable();
    EXPECT_EQ(table.Total(), 100);
    EXPECT_EQ(Drawn(table, 20), Reward::FIVE_GEM);
    EXPECT_EQ(Drawn(table, 21), Reward::ONE_HINT);
    EXPECT_EQ(Drawn(table, 100), Reward::TWO_TIME_FREEZE);

    table.Remove(Reward::FIVE_GEM);
    EXPECT_EQ(table.Total(), 80);
    // The removed gift held tickets 1 to 20, so the next one moves from 21 to 1 and the total
    // falls to 80.
    EXPECT_EQ(Drawn(table, 1), Reward::ONE_HINT);
    EXPECT_EQ(Drawn(table, 80), Reward::TWO_TIME_FREEZE);
    EXPECT_EQ(Drawn(table, 81), std::nullopt);

    EXPECT_EQ(Drawn(GiftPanel::RewardTable{}, 1), std::nullopt);
}
} // namespace
} // namespace Zelmor::Glinterra
