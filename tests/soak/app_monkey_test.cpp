// A seeded monkey over the whole app: menus, map, tabs, the wheel, gifts, customisation, settings, duels,
// leaderboards, ads, levels and the back key, through the same input path as a finger and on simulated time. After
// every step no error has been logged, the player has a way forward, and the stored state holds together.
//
// The suite gives each seed half an hour of frames. A soak runs longer, for instance a whole day:
//   GLINTERRA_MONKEY_HOURS=24 build/address/glinterra_tests --gtest_filter='AppMonkeys/*/1'
#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/time/time.h"
#include "game/board/board_manager.h"
#include "game/board/tile.h"
#include "game/boosters/booster_item.h"
#include "game/controller/game_manager.h"
#include "game/state/data.h"
#include "meta/menu/duel_tickets.h"
#include "playtest/bot.h"
#include "playtest/widgets.h"
#include "support/app_test.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <set>

namespace Zelmor::Glinterra
{
namespace
{
using namespace Data::ConstStrings;

/// Seconds of frames a seed, half an hour unless the environment asks for hours. Time away from the game comes on top.
double Budget()
{
    const char* hours = std::getenv("GLINTERRA_MONKEY_HOURS");
    return hours ? std::atof(hours) * 3600 : 1800;
}

/// Pangs of text a player might type: empty, long, other scripts, emoji, control characters.
constexpr std::array TEXTS{"Ana",       "",
                           "  ",        "ÄÖÜßéñ",
                           "李小龍",    "🙂🙃🐙",
                           "a\tb",      "x'); DROP TABLE preferences;--",
                           "%s%n{}{0}", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
                           "مرحبا",     "Ωmega"};

class AppMonkey : public AppTest, public testing::WithParamInterface<int>
{
protected:
    static constexpr Vec2 SIZE{720, 1280};
    /// How long the screen may show nothing to tap, in scene changes, ads loading and the like.
    static constexpr float PATIENCE = 30;

    static bool IsPlaying()
    {
        const std::string& scene = Scenes::ActiveName();
        // The tutorial has a board but no game manager.
        return (scene == GAME_SCENE || scene == TUTORIAL_SCENE) && playtest::BoardTakesMoves();
    }

    /// Each seed meets the services in another state: ads that never load, ads that fail as they show with the
    /// consent form of the EEA, or no ads and the packaged list of promotions.
    std::string Settings() const
    {
        static constexpr std::array SETTINGS{
            "{}", R"({"ads": {"max": {"fail_to_load": true}, "admob": {"fail_to_load": true}}})",
            R"({"ads": {"max": {"fail_to_show": true}, "admob": {"fail_to_show": true}},
                "consent": {"geography": "eea", "welcome_screen": true}})",
            R"({"ads": {"enabled": false}, "cross_promo": {"packaged_list": true}})"};
        return SETTINGS.at(static_cast<std::size_t>(GetParam() - 1) % SETTINGS.size());
    }

    /// What is wrong with the stored state or the board; empty when all is well.
    std::string Fault()
    {
        if (const auto errors = log.TakeErrors(); !errors.empty())
            return "an error was logged: " + errors.front();
        if (Data::CollectedGem() < 0 || Data::CurrentCollectedGem() < 0)
            return fmt::format("the wallet holds {} and {} to come", Data::CollectedGem(), Data::CurrentCollectedGem());
        for (const auto type : {Zelmor_BoosterItem::Type::SHUFFLE, Zelmor_BoosterItem::Type::HINT,
                                Zelmor_BoosterItem::Type::BOMB, Zelmor_BoosterItem::Type::FREEZE})
            if (const int count = Data::LoadInt(Zelmor_BoosterItem::Key(type));
                count < 0 && !m_damaged.contains(std::string(Zelmor_BoosterItem::Key(type))))
                return fmt::format("{} is {}", Zelmor_BoosterItem::Key(type), count);
        if (DuelTickets::Count() < 0)
            return fmt::format("{} duel tickets", DuelTickets::Count());
        if (Data::CurrentLevel() < m_level)
            return fmt::format("the level went back from {} to {}", m_level, Data::CurrentLevel());
        m_level = Data::CurrentLevel();
        if (Data::BoardManager && Data::BoardManager->IsBuilt() && Data::GameManager && !Data::GameManager->IsOver())
            return playtest::BoardFault();
        return {};
    }

    /// Waits for something to tap, or a level to play.
    static bool HasWayForward()
    {
        return WaitUntil([] { return IsPlaying() || !playtest::ListControls().empty(); }, PATIENCE);
    }

    /// Mostly good moves, so that levels end and the map moves on. The tutorial takes its pairs in order.
    static void PlayGoodMove()
    {
        if (!playtest::TapTutorialPair())
            playtest::PlayMove(1);
    }

    void Act()
    {
        const int roll = m_random.Range(0, 100);
        const auto controls = playtest::ListControls();
        if (roll < 60 && IsPlaying())
        {
            PlayGoodMove();
        }
        else if (roll < 45 && !controls.empty())
        {
            const auto& control = m_random.Pick(controls);
            m_tapped.insert(control.name);
            Tap(control.centre);
        }
        else if (roll < 75)
        {
            Tap({m_random.Range(0.0f, SIZE.x), m_random.Range(0.0f, SIZE.y)});
        }
        else if (roll < 80)
        {
            const Vec2 from{m_random.Range(0.0f, SIZE.x), m_random.Range(0.0f, SIZE.y)};
            const Vec2 to{m_random.Range(0.0f, SIZE.x), m_random.Range(0.0f, SIZE.y)};
            playtest::Drag(from, to, m_random.Range(0.05f, 1.0f));
        }
        else if (roll < 83)
        {
            playtest::TurnWheel({m_random.Range(0.0f, SIZE.x), m_random.Range(0.0f, SIZE.y)},
                                m_random.Range(-5.0f, 5.0f));
        }
        else if (roll < 86)
        {
            playtest::PressBack();
        }
        else if (roll < 91 && Engine::Current().input.Focused())
        {
            playtest::Type(m_random.Pick(TEXTS));
        }
        else if (roll < 93)
        {
            // The phone is put down for a while: timers, tickets and gifts move on the wall clock.
            playtest::Pause();
            const double away =
                m_random.Range(0, 20) == 0 ? m_random.Range(600.0f, 2 * 3600.0f) : m_random.Range(1.0f, 120.0f);
            driver->MoveClock(away);
            m_clockJumps += away;
            RunFrames(2);
            playtest::Resume();
        }
        RunFrames(m_random.Range(1, 90));
    }

    /// Until this many seconds of frames have run in all.
    void Roam(double frameSeconds)
    {
        for (; m_frameSeconds < frameSeconds; ++m_steps)
        {
            const float before = Time::UnscaledNow();
            Act();
            // Quitting, from the back key's question, ends the run: the player starts the game again.
            if (Engine::Current().quitRequested)
            {
                m_frameSeconds += Time::UnscaledNow() - before;
                Restart();
                continue;
            }
            ASSERT_TRUE(HasWayForward()) << "nothing to tap at step " << m_steps << " in " << Scenes::ActiveName();
            m_frameSeconds += Time::UnscaledNow() - before;
            const std::string fault = Fault();
            ASSERT_EQ(fault, "") << "at step " << m_steps << " in " << Scenes::ActiveName();
            m_scenes.insert(Scenes::ActiveName());
            TakeCalls("");
        }
    }

    void Restart()
    {
        ++m_restarts;
        // The wall clock goes on from where it was.
        const auto now = static_cast<double>(WallClock::UnixSeconds());
        Start({.settings = Settings(),
               .size = SIZE,
               .seed = static_cast<std::uint64_t>(GetParam() * 1000 + m_restarts),
               .now = now});
    }

    Random m_random{static_cast<std::uint64_t>(GetParam())};
    int m_level = 0;
    int m_restarts = 0;
    double m_clockJumps = 0;
    std::set<std::string> m_tapped;
    std::set<std::string> m_scenes;
    /// The keys that have been damaged, which hold what was put there until the game writes them again.
    std::set<std::string> m_damaged;
    long m_steps = 0;
    double m_frameSeconds = 0;
};
} // namespace

TEST_P(AppMonkey, AlwaysLeavesAWayForwardAndLogsNoError)
{
    const auto began = std::chrono::steady_clock::now();
    Start({.settings = Settings(), .size = SIZE, .seed = static_cast<std::uint64_t>(GetParam())});
    ASSERT_NO_FATAL_FAILURE(Roam(Budget()));
    const double realSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::cout << fmt::format("seed {}: {} steps, {:.0f} s of frames and {:.0f} s away, {} restarts, up to level {}, in "
                             "{:.0f} s\n",
                             GetParam(), m_steps, m_frameSeconds, m_clockJumps, m_restarts, m_level, realSeconds);
    std::cout << fmt::format("  scenes: {}\n  controls: {}\n", fmt::join(m_scenes, " "), fmt::join(m_tapped, " "));
    EXPECT_TRUE(m_scenes.contains(MAIN_SCENE));
}

// Whatever the store holds under the game's keys, of whatever type, the game starts and plays on.
TEST_P(AppMonkey, PlaysOnFromADamagedStore)
{
    Start({.settings = Settings(), .size = SIZE, .seed = static_cast<std::uint64_t>(GetParam())});
    ASSERT_NO_FATAL_FAILURE(Roam(600));
    const std::vector<std::string> keys = Stored().Keys();
    const std::array<platform::Preferences::Value, 16> damage{std::int64_t{-1},
                                                              std::int64_t{0},
                                                              std::int64_t{std::numeric_limits<int>::min()},
                                                              std::int64_t{std::numeric_limits<int>::max()},
                                                              std::int64_t{1} << 40,
                                                              -2.5,
                                                              1e300,
                                                              0.5,
                                                              std::string(),
                                                              std::string("-7"),
                                                              std::string("1e999"),
                                                              std::string("🙂"),
                                                              std::string(5000, 'x'),
                                                              std::string("Tue, 31 Feb 2026 25:61:61 GMT"),
                                                              std::string("2026-02-03T12:00:00Z"),
                                                              std::string("ZZZZ==")};
    // Two minutes of play on each, ten stores in the suite's half hour.
    const int rounds = static_cast<int>(Budget() / 180);
    for (int round = 0; round < rounds; ++round)
    {
        SCOPED_TRACE(fmt::format("round {}", round));
        platform::MemoryPreferences::Entries damaged;
        for (const std::string& key : keys)
            if (m_random.Range(0, 4) == 0)
            {
                damaged[key] = m_random.Pick(damage);
                m_damaged.insert(key);
            }
        const auto now = static_cast<double>(WallClock::UnixSeconds());
        Start({.preferences = damaged,
               .settings = Settings(),
               .size = SIZE,
               .seed = static_cast<std::uint64_t>(round),
               .now = now});
        // A damaged level may be lower than the one reached.
        m_level = 0;
        const double frames = m_frameSeconds;
        ASSERT_NO_FATAL_FAILURE(Roam(frames + 120));
    }
}

INSTANTIATE_TEST_SUITE_P(AppMonkeys, AppMonkey, testing::Range(1, 5));
} // namespace Zelmor::Glinterra
