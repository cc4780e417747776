/*
 * Checks how duel tickets are earned over time, spent and won. Two preferences hold the state:
 * RemainingDuelCount, and CoolDownStart, the time from which the wait for the next ticket runs,
 * empty when no wait is on. CollectEarned turns whole periods since that time into tickets and
 * moves the clock on by as many periods. Tests set the preferences and the wall clock, then
 * compare the stored text exactly.
 */
#include "meta/menu/duel_tickets.h"

#include "support/engine_test.h"

#include <optional>

using namespace Zelmor::Glinterra;

namespace
{
// 2026-02-03, the wall clock's start.
constexpr double NOON = 1770120000;
constexpr double MINUTE = 60;
constexpr double HOUR = 60 * MINUTE;
// In minutes, as CollectEarned takes it, while the constants above are in seconds.
constexpr int COOLDOWN = 30;

constexpr auto AT_NOON = "Tue, 03 Feb 2026 12:00:00 GMT";

struct Case
{
    std::string name;
    // Without a value the preference is left unset, as for a new player, and counts as a full set.
    std::optional<int> count;
    std::string clock;
    /// After noon.
    double now;
    int expectedCount;
    std::string expectedClock;
};

class DuelTicketsTest : public EngineTest, public testing::WithParamInterface<Case>
{
protected:
    // Each call counts from noon, not from the time set before.
    void SetNow(double secondsAfterNoon)
    {
        wallClockStart = NOON + secondsAfterNoon;
        RunFrames(1);
    }
};
} // namespace

TEST_P(DuelTicketsTest, TheClockGivesATicketForEachWholePeriod)
{
    const Case& test = GetParam();
    if (test.count)
        preferences.SetInt("RemainingDuelCount", *test.count);
    preferences.SetString("CoolDownStart", test.clock);
    SetNow(test.now);

    EXPECT_EQ(DuelTickets::CollectEarned(COOLDOWN), test.expectedCount);
    EXPECT_EQ(preferences.GetString("CoolDownStart"), test.expectedClock);
    // A count above FULL, such as 6, is returned as it is, and its stored value is not compared.
    if (test.expectedCount <= DuelTickets::FULL)
    {
        EXPECT_EQ(preferences.GetInt("RemainingDuelCount"), test.expectedCount);
    }
}

// After 95 minutes three periods of 30 have passed: 2 + 3 = 5, and the clock moves to 13:30,
// keeping the odd five minutes. Six periods from 0 would give 6, so the count stops at 5 and the
// clock is cleared. The names become test names, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(Cases, DuelTicketsTest,
                         testing::Values(Case{"JustShortOfAPeriod", 2, AT_NOON, 30 * MINUTE - 1, 2, AT_NOON},
                                         Case{"OnePeriod", 2, AT_NOON, 30 * MINUTE, 3, "Tue, 03 Feb 2026 12:30:00 GMT"},
                                         Case{"ThreePeriodsFillTheSetAndKeepTheClock", 2, AT_NOON, HOUR + 35 * MINUTE,
                                              5, "Tue, 03 Feb 2026 13:30:00 GMT"},
                                         Case{"SixPeriodsStopTheClock", 0, AT_NOON, 3 * HOUR, 5, ""},
                                         Case{"AClockSetBackGivesNothing", 2, AT_NOON, -HOUR, 2, AT_NOON},
                                         Case{"AboveFullStoresNothing", 6, AT_NOON, 3 * HOUR, 6, AT_NOON},
                                         Case{"ADamagedClockStartsNow", 1, "Tue, 03 Feb 2026 12:00", 45 * MINUTE, 1,
                                              "Tue, 03 Feb 2026 12:45:00 GMT"},
                                         Case{"AMissingClockStartsNowWhileTicketsAreMissing", 3, "", 10 * MINUTE, 3,
                                              "Tue, 03 Feb 2026 12:10:00 GMT"},
                                         Case{"AFullSetNeedsNoClock", std::nullopt, "", 10 * MINUTE, 5, ""}),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST_F(DuelTicketsTest, SpendingNeverGoesBelowNoneAndKeepsARunningClock)
{
    SetNow(0);
    DuelTickets::Spend();
    EXPECT_EQ(preferences.GetInt("RemainingDuelCount"), 4);
    EXPECT_EQ(preferences.GetString("CoolDownStart"), AT_NOON);

    // Three periods have passed, but Spend neither collects tickets nor moves a clock that is
    // running.
    SetNow(HOUR + 40 * MINUTE);
    DuelTickets::Spend();
    EXPECT_EQ(preferences.GetString("CoolDownStart"), AT_NOON);
    // Three tickets are left, so the last three of these calls find none and must leave the count
    // at 0.
    for (int spent = 0; spent < 6; ++spent)
        DuelTickets::Spend();
    EXPECT_EQ(preferences.GetInt("RemainingDuelCount"), 0);
    EXPECT_FALSE(DuelTickets::HasTicket());

    DuelTickets::Refill();
    EXPECT_EQ(preferences.GetInt("RemainingDuelCount"), 5);
    EXPECT_EQ(preferences.GetString("CoolDownStart"), "");
}

TEST_F(DuelTicketsTest, TheWheelsPrizesAddATicketOrBringTheNextNearer)
{
    SetNow(0);
    DuelTickets::AddOne();
    EXPECT_EQ(preferences.GetInt("RemainingDuelCount"), 6);

    // Only while a ticket is awaited.
    DuelTickets::ShortenWait(15);
    EXPECT_EQ(preferences.GetString("CoolDownStart"), "");
    preferences.SetInt("RemainingDuelCount", 4);
    preferences.SetString("CoolDownStart", AT_NOON);
    // The start moves back by 15 minutes, so with a cooldown of 30 the next ticket comes at 12:15
    // instead of 12:30.
    DuelTickets::ShortenWait(15);
    EXPECT_EQ(preferences.GetString("CoolDownStart"), "Tue, 03 Feb 2026 11:45:00 GMT");
}
