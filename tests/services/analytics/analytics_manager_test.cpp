/*
 * Checks which services receive each analytics event and when Adjust gets the extra token of a
 * milestone. The fixture starts the app once and empties the journal, and each test then logs
 * through the manager and compares what was recorded. New players earn tokens along a chain that
 * depends on time since the first start, which the tests move by rewriting a stored preference.
 * Other players get theirs from the count alone.
 */
#include "services/analytics/analytics_manager.h"

#include "engine/time/time.h"
#include "services/analytics/firebase_analytics_controller.h"
#include "support/app_test.h"

#include <gmock/gmock.h>

namespace
{
using namespace Zelmor::Glinterra;
using testing::ElementsAre;
using testing::IsEmpty;
using Names = std::vector<std::string>;

// A milestone is reached at this count, but for a new player not before the given minutes since
// the first start have passed.
struct Milestone
{
    int count;
    double leastMinutes;
    const char* token;
};

// Kept in rising order, because the chain check takes the next element as the milestone that must
// still wait.
constexpr Milestone LEVELS[] = {{10, 4, "k2rt8a"},   {20, 8, "m7qd3e"},    {50, 20, "p4wn1s"},
                                {100, 40, "t6hb2c"}, {250, 100, "w9lk5d"}, {500, 200, "y3ns7f"}};
// Fractions matter here: 5.75 minutes are 345 s, so 344 s must still be too early.
constexpr Milestone DUEL_WINS[] = {{20, 5, "b8ug4k"},     {25, 5.75, "d2xe6m"},   {50, 11.75, "f5ja9n"},
                                   {100, 23.5, "h1vc3q"}, {250, 58.75, "n7ry8t"}, {500, 117.5, "q4kd2u"},
                                   {1000, 235, "s9pw5v"}};

class Analytics : public AppTest
{
protected:
    Analytics()
    {
        Start({});
        RunFrames(2);
        platform::Journal::Take();
    }

    /// Each as "service name".
    static Names TakeEvents()
    {
        Names events;
        for (const auto& call : platform::Journal::Take())
            events.push_back(call.service + " " + call.name);
        return events;
    }

    static Names Everywhere(const std::string& name)
    {
        return {"firebase " + name, "facebook " + name, "adjust " + name};
    }

    // Adjust receives ordinary events and milestone tokens alike. Event names start with "c_", so
    // dropping those leaves the tokens.
    static Names TakeTokens()
    {
        Names tokens = TakeCalls("adjust");
        std::erase_if(tokens, [](const std::string& name) { return name.starts_with("c_"); });
        return tokens;
    }

    static void SetSecondsPlayed(double seconds)
    {
        // Moves the first start into the past instead of waiting: for 240 s it stores the current
        // time minus 240.
        Stored().SetInt("firstStart", static_cast<int>(WallClock::UnixSeconds() - std::lround(seconds)));
    }

    /// Each milestone needs the one before it and its own least time, to the second.
    static void ExpectChain(std::span<const Milestone> chain, const std::function<void(int)>& reach)
    {
        for (const Milestone& milestone : chain)
        {
            SCOPED_TRACE(milestone.count);
            // One second short of the limit, so for 4 minutes 239 s are played and the count alone
            // must not be enough.
            SetSecondsPlayed(milestone.leastMinutes * 60 - 1);
            reach(milestone.count);
            // A million seconds is more than 16,000 minutes, beyond every limit in the tables. The
            // following milestone can then be held back just by the one before it, which is still
            // open.
            SetSecondsPlayed(1e6);
            // The last milestone has no successor, and reading past it would leave the span.
            if (&milestone != &chain.back())
                reach((&milestone + 1)->count);
            EXPECT_THAT(TakeTokens(), IsEmpty());

            SetSecondsPlayed(milestone.leastMinutes * 60);
            reach(milestone.count);
            EXPECT_THAT(TakeTokens(), ElementsAre(milestone.token));
        }
    }
};

TEST_F(Analytics, EachKindOfEventGoesToItsServices)
{
    using Manager = AnalyticsManager;
    // Level events stop after 200, but 250 still sends its token, without 10 having come first. At
    // level 10 the token goes out before the event. The new player's call for 20 sends no token,
    // and a capital letter is enough to have a booster event dropped.
    const std::pair<std::function<void()>, Names> routes[] = {
        {[] { Manager::LogEvent("c_duel_start_7"); }, Everywhere("c_duel_start_7")},
        {[] { Manager::LogEvent(static_cast<AnalyticsEvent>(5602)); }, Everywhere("c_interstitial_onresume_show")},
        {[] { Manager::LogGlinterraEvent("booster_hint"); }, Everywhere("c_booster_hint")},
        {[] { Manager::LogGlinterraEvent("Booster_hint"); }, {}},
        {[] { Manager::LogGlinterraLevelCustomEvent(200); }, Everywhere("c_start_level_200")},
        {[] { Manager::LogGlinterraLevelCustomEvent(201); }, {}},
        {[] { Manager::LogGlinterraLevelCustomEvent(250); }, {"adjust w9lk5d"}},
        {[] { Manager::LogGlinterraLevelCustomEvent(10); },
         {"adjust k2rt8a", "firebase c_start_level_10", "facebook c_start_level_10", "adjust c_start_level_10"}},
        {[] { Manager::LogGlinterraLevelCustomEventNewUser(20); }, Everywhere("c_start_level_20")},
        {[] { Manager::LogDuelWin(); }, Everywhere("c_duel_win")},
        {[] { Manager::LogOnlineMatchEndedEvent(11); }, Everywhere("c_end_match")},
        {[] { FirebaseAnalyticsController::LogSimpleFirebaseEvent("c_notif_allow_and"); },
         {"firebase c_notif_allow_and"}},
    };
    for (const auto& [send, expected] : routes)
    {
        send();
        // The comparison includes the order of the services, not just their names.
        EXPECT_EQ(TakeEvents(), expected);
    }
}

TEST_F(Analytics, MatchCountsHaveEventsOfTheirOwn)
{
    AnalyticsManager::LogOnlineMatchStartedEvent(15);
    AnalyticsManager::LogOnlineMatchEndedEvent(100);
    // The count comes first and the difficulty second, while the event name has them the other way
    // round. Counts 15 and 100 have an event of their own; 11 in the routes above has none.
    AnalyticsManager::LogSoloMatchStartedEvent(3, 2);
    EXPECT_THAT(TakeCalls("firebase"),
                ElementsAre("c_start_match", "c_match_start_15", "c_end_match", "c_match_end_100", "c_solo_match_start",
                            "c_solo_match_bot_difficulty_2_start_3"));
}

TEST_F(Analytics, ANewPlayersLevelMilestonesFormAChain)
{
    ExpectChain(LEVELS, AnalyticsManager::LogGlinterraLevelCustomEventNewUser);
    EXPECT_EQ(Stored().GetInt("logged_level500"), 1);
}

TEST_F(Analytics, ANewPlayersDuelMilestonesFormAChain)
{
    ExpectChain(DUEL_WINS, [](int wins) {
        // The call adds the win itself, so the stored count is set one lower: to reach 20 it
        // starts at 19, even when 20 is tried again.
        Stored().SetInt("DuelWin", wins - 1);
        AnalyticsManager::LogDuelWinNewUser();
    });
    EXPECT_EQ(Stored().GetInt("logged_duel1000"), 1);
}

TEST_F(Analytics, OtherPlayersDuelWinsAreOnlyCounted)
{
    // No time is set here: wins 20, 25 and 50 each send their token at once, in one quick run.
    for (int win = 0; win < 50; ++win)
        AnalyticsManager::LogDuelWin();
    EXPECT_EQ(Stored().GetInt("DuelWin"), 50);
    EXPECT_THAT(TakeTokens(), ElementsAre("b8ug4k", "d2xe6m", "f5ja9n"));
}
} // namespace
