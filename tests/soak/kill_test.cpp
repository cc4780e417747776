// The game killed outright at any moment: while playing, while buying boosters or duel tickets with gems, and as
// levels end. Every restart works, the level never goes back, and no purchase is half made: gems spent without the
// item, or the item without the gems.
//
// The suite kills it a dozen times. A soak kills it more often:
//   GLINTERRA_KILLS=300 build/address/glinterra_tests --gtest_filter='Kills.*'
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/scenes.h"
#include "game/board/board_manager.h"
#include "game/boosters/booster.h"
#include "game/boosters/booster_item.h"
#include "game/controller/game_manager.h"
#include "game/level/level_catalog.h"
#include "game/state/data.h"
#include "meta/menu/duel_tickets.h"
#include "meta/menu/main.h"
#include "platform/preferences/preferences.h"
#include "platform/services.h"
#include "playtest/bot.h"
#include "playtest/driver.h"
#include "playtest/player.h"
#include "playtest/widgets.h"
#include "support/temporary_folder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <poll.h>
#include <span>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace Zelmor::Glinterra
{
namespace
{
using namespace Data::ConstStrings;
using Type = Zelmor_BoosterItem::Type;

enum class Activity
{
    Playing,
    BuyingBoosters,
    BuyingTickets,
    EndingLevels
};
constexpr std::array ACTIVITIES{Activity::Playing, Activity::BuyingBoosters, Activity::BuyingTickets,
                                Activity::EndingLevels};

/// The errors that the parent had logged when it forked the child, which the child's count starts from.
int errorsBeforeTheGame = 0;

/// What the game holds, as the child reads it.
struct Holdings
{
    int level = 0;
    /// The wallet and the gems on their way into it: these move from one to the other as they fly.
    int gems = 0;
    std::array<int, 4> boosters{};
    int tickets = 0;
    int errors = 0;
    /// The levels on the path, after which it turns back to the first.
    int levels = 0;

    bool operator==(const Holdings&) const = default;

    std::string Line() const
    {
        return fmt::format("{} {} {} {} {} {} {} {} {}", level, gems, boosters[0], boosters[1], boosters[2],
                           boosters[3], tickets, errors, levels);
    }
    static Holdings Parse(std::istream& words)
    {
        Holdings held;
        words >> held.level >> held.gems >> held.boosters[0] >> held.boosters[1] >> held.boosters[2] >>
            held.boosters[3] >> held.tickets >> held.errors >> held.levels;
        return held;
    }
    static Holdings Now()
    {
        Holdings held{.level = Data::CurrentLevel(),
                      .gems = Data::CollectedGem() + Data::CurrentCollectedGem(),
                      .tickets = DuelTickets::Count(),
                      .errors = Log::ErrorCount() - errorsBeforeTheGame,
                      .levels = LevelCatalog::MainCount()};
        for (const auto type : {Type::SHUFFLE, Type::HINT, Type::BOMB, Type::FREEZE})
            held.boosters[static_cast<int>(type)] = Data::LoadInt(Zelmor_BoosterItem::Key(type));
        return held;
    }
};

/// The game in a process of its own, telling its parent what it holds. It runs until it is killed.
class Child
{
public:
    Child(int pipe, std::uint64_t seed) : m_pipe(pipe), m_random(seed) {}

    [[noreturn]] void Run(const std::string& folder, Activity activity, std::uint64_t seed)
    {
        // Stand-ins for the menu's questions, and gems enough for every round; the first start keeps them.
        const auto prepare = [] {
            auto& store = platform::Use<platform::Preferences>();
            if (store.HasKey(NICK_NAME))
                return;
            store.SetString(NICK_NAME, "Ana");
            for (const auto& [key, value] : {std::pair{SELECTED_AVATAR, 3},
                                             {TUTORIAL, 0},
                                             {DUEL, 0},
                                             {"duel_tutorial", 1},
                                             {CURRENT_LEVEL, 20},
                                             {COLLECTED_GEM, 1'000'000},
                                             // Each booster's free first use has been had.
                                             {SHUFFLE_INIT, 0},
                                             {HINT_INIT, 0},
                                             {BOMB_INIT, 0},
                                             {FREEZE_INIT, 0}})
                store.SetInt(key, value);
        };
        Log::SetThreshold(Log::Level::Warning);
        const std::string scene = activity == Activity::BuyingTickets ? MAIN_SCENE : GAME_SCENE;
        playtest::Driver driver({.dataFolder = folder,
                                 .settingsFile = folder + "/settings.json",
                                 .windowSize = Vec2{720, 1280},
                                 .seed = seed,
                                 .locale = "en_US",
                                 .firstScene = scene,
                                 .prepare = prepare},
                                1770120000);
        playtest::RunFrames(1);
        Tell("start", Holdings::Now());
        for (;;)
        {
            switch (activity)
            {
            case Activity::Playing: Play(); break;
            case Activity::BuyingBoosters: BuyBooster(); break;
            case Activity::BuyingTickets: BuyTickets(); break;
            case Activity::EndingLevels: EndLevel(); break;
            }
            Tell("held", Holdings::Now());
        }
    }

private:
    void Tell(std::string_view what, const Holdings& held) const
    {
        const std::string line = fmt::format("{} {}\n", what, held.Line());
        if (write(m_pipe, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
            _exit(3);
    }

    static bool Press(std::string_view name)
    {
        for (int look = 0; look < 20; ++look)
        {
            if (const auto control = playtest::FindControl(name))
            {
                playtest::Tap(control->centre);
                return true;
            }
            playtest::RunFrames(3);
        }
        return false;
    }

    /// Whatever leads on: the level's end windows, an ad, the menu's Play. While buying, only what closes a dialog,
    /// since any other control might change what the game holds between two reports.
    void LeadOn(bool anyControl)
    {
        const std::vector<playtest::WidgetInfo> controls = playtest::ListControls();
        static constexpr std::array CLOSERS{"messageOkBtn", "closeBtn", "adCloseButton"};
        static constexpr std::array LEADERS{"nextButton", "adCloseButton", "playButton", "continueButton"};
        for (const char* name : anyControl ? std::span<const char* const>(LEADERS) : std::span(CLOSERS))
            for (const auto& control : controls)
                if (control.name == name)
                    return playtest::Tap(control.centre);
        if (anyControl && !controls.empty())
            playtest::Tap(m_random.Pick(controls).centre);
    }

    void Play()
    {
        if (!playtest::PlayMove(1))
            LeadOn(true);
        playtest::RunFrames(m_random.Range(1, 20));
    }

    void EndLevel()
    {
        playtest::PlayBoard();
        playtest::RunFrames(m_random.Range(1, 60));
        LeadOn(true);
        playtest::RunFrames(m_random.Range(1, 60));
    }

    /// The dialog that sells a booster opens only once there is none left, so those that are left are used first.
    void BuyBooster()
    {
        static constexpr std::array USE{"shuffleButton", "hintButton", "bombButton", "freezeButton"};
        static constexpr std::array BUY{"shuffleAddButton", "hintAddButton", "bombAddButton", "freezeAddButton"};
        const int kind = m_random.Range(0, 4);
        // A bomb may clear the board, and the level's end pays gems: bombs are only bought.
        if (Holdings held = Holdings::Now(); held.boosters.at(kind) > 0 && kind != static_cast<int>(Type::BOMB))
        {
            --held.boosters.at(kind);
            Tell("using", held);
            Press(USE.at(kind));
            playtest::RunFrames(m_random.Range(1, 30));
            return;
        }
        if (!Press(BUY.at(kind)) || !Zelmor_Booster::Instance()->IsOpen())
            return LeadOn(false);
        playtest::RunFrames(m_random.Range(1, 30));
        const Zelmor_Booster& booster = *Zelmor_Booster::Instance();
        const Zelmor_BoosterItem* item = nullptr;
        for (const auto& each : {booster.shuffle, booster.hint, booster.bomb, booster.timeFreeze})
            if (each->Selected())
                item = each.Get();
        if (!item)
            return;
        Holdings next = Holdings::Now();
        next.gems -= item->price;
        ++next.boosters[static_cast<int>(item->boosterType)];
        Tell("buying", next);
        Press("buyBtn");
        playtest::RunFrames(m_random.Range(1, 30));
        Press("messageOkBtn");
    }

    void BuyTickets()
    {
        // Spends them all first, as duels would.
        Holdings empty = Holdings::Now();
        empty.tickets = 0;
        Tell("emptying", empty);
        DuelTickets::Spend();
        Data::Save(REMAINING_DUEL_COUNT, 0);
        Zelmor_Main::Instance()->UpdateRemainingDuel();
        playtest::RunFrames(1);
        Tell("held", Holdings::Now());

        if (!Press("duelButton"))
            return LeadOn(false);
        playtest::RunFrames(m_random.Range(1, 30));
        Holdings next = Holdings::Now();
        next.gems -= 15;
        next.tickets = DuelTickets::FULL;
        Tell("buying", next);
        if (!Press("ticketGemButtonPhone"))
            return;
        playtest::RunFrames(m_random.Range(1, 30));
        Press("homeButton");
    }

    int m_pipe;
    Random m_random;
};

int Rounds()
{
    const char* kills = std::getenv("GLINTERRA_KILLS");
    return kills ? std::atoi(kills) : 12;
}

class Kills : public testing::Test
{
protected:
    struct Round
    {
        std::vector<std::pair<std::string, Holdings>> lines;
        bool started = false;
    };

    /// Starts the game, lets it get on with the activity for a while after it has started, and kills it.
    Round KillDuring(Activity activity, std::uint64_t seed, int millisecondsAfterStart)
    {
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        const pid_t game = fork();
        if (game == 0)
        {
            errorsBeforeTheGame = Log::ErrorCount();
            close(ends[0]);
            try
            {
                Child(ends[1], seed).Run(folder.Path(), activity, seed);
            }
            catch (...)
            {
                _exit(2);
            }
        }
        close(ends[1]);

        Round round;
        std::string text;
        const auto read = [&](int milliseconds) {
            const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
            while (std::chrono::steady_clock::now() < until)
            {
                pollfd wanted{.fd = ends[0], .events = POLLIN};
                const auto left =
                    std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
                if (poll(&wanted, 1, static_cast<int>(std::max<long>(left.count(), 0))) <= 0)
                    return;
                char buffer[4096];
                const ssize_t count = ::read(ends[0], buffer, sizeof buffer);
                if (count <= 0)
                    return;
                text.append(buffer, static_cast<std::size_t>(count));
                if (!round.started && text.find('\n') != std::string::npos)
                    return;
            }
        };
        read(120'000);
        round.started = text.starts_with("start ") && text.find('\n') != std::string::npos;
        if (round.started)
            read(millisecondsAfterStart);
        kill(game, SIGKILL);
        int status = 0;
        waitpid(game, &status, 0);
        read(100);
        close(ends[0]);
        EXPECT_TRUE(WIFSIGNALED(status)) << "the game ended by itself, with " << WEXITSTATUS(status);

        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line) && lines;)
        {
            std::istringstream words(line);
            std::string what;
            words >> what;
            round.lines.emplace_back(what, Holdings::Parse(words));
        }
        return round;
    }

    TemporaryFolder folder;
};
} // namespace

TEST_F(Kills, NeitherTheLevelNorAPurchaseIsLostOrHalfMade)
{
    std::ofstream(folder / "settings.json") << "{}";
    Random random(7);
    const int rounds = Rounds();
    std::optional<Holdings> last;
    /// What a purchase under way would make of `last`.
    std::optional<Holdings> underWay;
    int highestLevel = 0;
    /// Kills between the tap of a purchase or a booster's use and the report of its outcome, which left nothing done,
    /// or the whole.
    int boughtNothing = 0;
    int boughtWhole = 0;
    bool isBuying = false;
    const auto began = std::chrono::steady_clock::now();
    for (int round = 0; round < rounds; ++round)
    {
        const Activity activity = random.Pick(ACTIVITIES);
        const Round run = KillDuring(activity, static_cast<std::uint64_t>(round) + 1, random.Range(0, 1500));
        SCOPED_TRACE(fmt::format("round {}", round));
        ASSERT_TRUE(run.started) << "the game didn't start";
        const Holdings& start = run.lines.front().second;
        ASSERT_EQ(start.errors, 0) << "the start logged an error";
        ASSERT_GE(start.level, highestLevel) << "the level went back";
        ASSERT_EQ(run.lines.back().second.errors, 0) << "an error was logged";
        ASSERT_GE(start.gems, 0);
        if (last && underWay)
        {
            // Started again without a level's end or a gift in between: it is as it was, or the purchase is whole. The
            // tickets' clock may have given one meanwhile.
            const auto asWas = [&start](Holdings held) {
                if (start.tickets > held.tickets && start.tickets < DuelTickets::FULL)
                    held.tickets = start.tickets;
                return start == held;
            };
            EXPECT_TRUE(asWas(*last) || asWas(*underWay))
                << "before: " << last->Line() << "\nwould be: " << underWay->Line() << "\nafter: " << start.Line();
            if (isBuying)
            {
                boughtNothing += asWas(*last) ? 1 : 0;
                boughtWhole += asWas(*underWay) ? 1 : 0;
            }
        }

        last.reset();
        underWay.reset();
        isBuying = false;
        const bool buys = activity == Activity::BuyingBoosters || activity == Activity::BuyingTickets;
        for (const auto& [what, held] : run.lines)
        {
            // The path turns back to the start after its last level.
            if (highestLevel == held.levels && held.level == 1)
                highestLevel = 1;
            highestLevel = std::max(highestLevel, held.level);
            if (what == "buying" || what == "using" || what == "emptying")
            {
                underWay = held;
                isBuying = what != "emptying";
            }
            else if (buys)
            {
                last = held;
                underWay = held;
                isBuying = false;
            }
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::cout << fmt::format("{} kills in {:.0f} s, up to level {}; {} in the midst of a purchase or a booster's "
                             "use, which was then whole {} times and not made {} times\n",
                             rounds, seconds, highestLevel, boughtNothing + boughtWhole, boughtWhole, boughtNothing);
}
} // namespace Zelmor::Glinterra
