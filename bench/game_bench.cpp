// The game itself against the bare scene: a level in full motion, a level while the player thinks, and the memory
// that the menu and the levels hold.
#include "bare/batched_scene.h"
#include "measure.h"
#include "process.h"

#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "game/board/board_manager.h"
#include "game/boosters/booster.h"
#include "game/level/level_catalog.h"
#include "game/state/data.h"
#include "platform/journal.h"
#include "playtest/bot.h"
#include "playtest/player.h"

#include <fmt/core.h>

#include <fstream>
#include <malloc.h>
#include <stdexcept>

using namespace Zelmor::Glinterra;

namespace bench
{
namespace
{
/// The first 8x12 board.
constexpr int LARGE_LEVEL = 52;
/// The level's opening: the tiles come in and the panels settle.
constexpr int SETTLING_FRAMES = 180;

/// The large level on the screen, once its opening has settled.
std::unique_ptr<playtest::Driver> StartSettledLevel(Screen& screen)
{
    auto app = StartApp("Game", LARGE_LEVEL, &screen.window);
    for (int frame = 0; frame < SETTLING_FRAMES; ++frame)
        screen.Frame();
    return app;
}

/// A line of /proc/self/status, in bytes.
double StatusBytes(std::string_view key)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(key) && line.size() > key.size() && line[key.size()] == ':')
            return std::stod(line.substr(key.size() + 1)) * 1024;
    throw std::runtime_error(fmt::format("The process's status has no {}", key));
}

std::string Megabytes(double bytes)
{
    return fmt::format("{:.1f} MB", bytes / 1e6);
}

/// Every tile of the board shrinks, moves and grows again, over and over: a shuffle is never done before the next.
void MeasureLevelInMotion()
{
    constexpr int FRAME_COUNT = 600;
    BatchedScene floor;
    BareScene bare;
    Screen screen;
    const auto app = StartSettledLevel(screen);
    Zelmor_Booster& booster = *Zelmor_Booster::Instance();
    if (const GridSize size = Data::BoardManager->BoardSize(); size.columns != 8 || size.rows != 12)
        throw std::logic_error(fmt::format("Level {} isn't 8x12", LARGE_LEVEL));

    // In turns, so that whatever else the machine does slows them all alike.
    std::vector<double> floorFrames;
    std::vector<double> bareFrames;
    std::vector<double> gameFrames;
    // A frame whose list equals the last one's costs next to nothing, and would pull the median down.
    std::vector<double> drawnFrames;
    int shuffles = 0;
    for (int frame = 0; frame < FRAME_COUNT; ++frame)
    {
        if (!Zelmor_Booster::IsShuffling())
        {
            booster.Shuffle();
            ++shuffles;
        }
        floorFrames.push_back(SecondsOf([&] { floor.Frame(); }));
        bareFrames.push_back(SecondsOf([&] { bare.Frame(); }));
        const int drawn = Engine::Current().FramesDrawn();
        gameFrames.push_back(SecondsOf([&] { screen.Frame(); }));
        if (Engine::Current().FramesDrawn() > drawn)
            drawnFrames.push_back(gameFrames.back());
    }
    const double floorFrame = Median(floorFrames);
    Report("a frame of an 8x12 level in full motion / batched floor, drawn", Median(drawnFrames) / floorFrame,
           Bound::AtMost, 1.15,
           fmt::format("{} over the {} of {} frames drawn, {} over all / {}; bare frame {}, {} shuffles",
                       Milliseconds(Median(drawnFrames)), drawnFrames.size(), FRAME_COUNT,
                       Milliseconds(Median(gameFrames)), Milliseconds(floorFrame), Milliseconds(Median(bareFrames)),
                       shuffles));
}

/// An 8x12 level on the screen, and no tap: the timer counts down, and the hint comes by itself.
void MeasureThinking()
{
    Screen screen;
    const auto app = StartSettledLevel(screen);
    ReportProcessorTimeAt60("processor time while the player thinks / bare loop's at 60 Hz", 0.15, screen);
}

/// Plays the level through, sees the end of it and goes back to the menu, drawing a frame of each screen on the way.
/// Tells whether the board was cleared.
bool PlayLevel(playtest::Driver& app, int level)
{
    constexpr float LEVEL_END_SECONDS = 6;
    const auto draw = [&app] { app.Screenshot(ScratchFolder() + "/frame.png"); };
    Data::SetCurrentLevel(level);
    Scenes::Load("Game");
    playtest::RunFrames(2);
    playtest::Wait(1);
    draw();
    // Whatever comes in front of the board, as the reminders' question or an ad, is answered no or closed.
    bool cleared = false;
    for (int attempt = 0; attempt < 5 && !cleared; ++attempt)
    {
        for (const char* button : {"notificationRefuseButton", "adCloseButton"})
            if (app.Execute(fmt::format("press {}", button)).find("error") == std::string::npos)
                playtest::Wait(1);
        cleared = playtest::PlayBoard();
    }
    playtest::Wait(LEVEL_END_SECONDS);
    draw();
    Scenes::Load("Main");
    playtest::Wait(2);
    draw();
    // What the platform was asked is kept for playtest's `calls` until it is read; the game itself keeps none of it.
    platform::Journal::Take();
    return cleared;
}

/// What the menu and the levels hold: each level loads another board and, mostly, another tile set.
void MeasureMemory()
{
    constexpr int FEW_LEVELS = 20;
    constexpr int MANY_LEVELS = 200;
    double bare = 0;
    {
        Process process({"bare_loop"});
        bare = process.PeakMemory();
    }

    const auto app = StartApp("Main", 1);
    playtest::Wait(3);
    app->Screenshot(ScratchFolder() + "/frame.png");
    if (LevelCatalog::Count("main") < MANY_LEVELS)
        throw std::logic_error(fmt::format("The game has fewer than {} levels", MANY_LEVELS));

    const auto heap = [] { return static_cast<double>(mallinfo2().uordblks); };
    int cleared = 0;
    for (int level = 1; level <= FEW_LEVELS; ++level)
        cleared += PlayLevel(*app, level) ? 1 : 0;
    const double peak = StatusBytes("VmHWM");
    const double fewResident = StatusBytes("VmRSS");
    const double fewHeap = heap();
    Report("peak memory after the menu and 20 levels / bare loop's", peak / bare, Bound::AtMost, 1.6,
           fmt::format("{} / {}, {} of {} levels cleared", Megabytes(peak), Megabytes(bare), cleared, FEW_LEVELS));

    for (int level = FEW_LEVELS + 1; level <= MANY_LEVELS; ++level)
        cleared += PlayLevel(*app, level) ? 1 : 0;
    const double manyResident = StatusBytes("VmRSS");
    Report("memory after 200 levels / after 20", manyResident / fewResident, Bound::AtMost, 1.05,
           fmt::format("{} / {}; heap in use {} / {}; {} of {} levels cleared", Megabytes(manyResident),
                       Megabytes(fewResident), Megabytes(heap()), Megabytes(fewHeap), cleared, MANY_LEVELS));
}

const Benchmark MOTION("motion", MeasureLevelInMotion);
const Benchmark THINKING("thinking", MeasureThinking);
const Benchmark MEMORY("memory", MeasureMemory);
} // namespace
} // namespace bench
