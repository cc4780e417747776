/*
 * Measures time, processor use and heap allocations, and prints each figure against its limit.
 * Report adds up the misses in a file-wide counter that MissedCount reads back, while the replaced
 * operator new counts allocations for the entire process. ReportProcessorTimeAt60 runs the bare
 * scene and the game's screen in alternating paced loops and passes the ratio of their totals to
 * Report. StartApp sets the stored preferences first, so that a benchmark begins at a known level.
 */
#include "measure.h"

#include "engine/engine.h"
#include "platform/services.h"
#include "playtest/player.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <thread>
#include <unistd.h>

namespace
{
// Atomic, since operator new runs on whichever thread allocates.
std::atomic<long> allocations = 0;
int missedCount = 0;
} // namespace

// Replaces the global operator new of the program. The standard array form forwards here, so it is
// counted too.
[[gnu::noinline]] void* operator new(std::size_t size)
{
    // Relaxed order is enough: nothing else is synchronised through the count.
    allocations.fetch_add(1, std::memory_order_relaxed);
    void* memory = std::malloc(size);
    return memory ? memory : throw std::bad_alloc();
}

// Pairs with the malloc above, so the two must be changed together.
[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace bench
{
void Report(std::string_view what, double figure, Bound bound, double limit, std::string_view detail)
{
    // A figure equal to its limit meets it either way: 0.25 passes both AtMost 0.25 and AtLeast
    // 0.25.
    const bool met = bound == Bound::AtMost ? figure <= limit : figure >= limit;
    if (!met)
        ++missedCount;
    fmt::print("{:<58} {:>9.3f}  {} {:<5} {:<6}  {}\n", what, figure, bound == Bound::AtMost ? "<=" : ">=", limit,
               met ? "ok" : "MISSED", detail);
    // Shows the row at once, even if a later measurement ends the process.
    std::fflush(stdout);
}

int MissedCount()
{
    return missedCount;
}

double SecondsOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double ProcessorSeconds()
{
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

long Allocations()
{
    return allocations;
}

double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    // Of an even count this is the upper of the two middle values: 300 frames give index 150. An
    // empty list makes at() throw.
    return values.at(values.size() / 2);
}

std::string Milliseconds(double seconds)
{
    return fmt::format("{:.3f} ms", seconds * 1000);
}

double BareFrameSeconds()
{
    BareScene scene;
    std::vector<double> frames(300);
    std::ranges::generate(frames, [&scene] { return SecondsOf([&scene] { scene.Frame(); }); });
    return Median(frames);
}

// Making a renderer makes its window the current one.
Screen::Screen()
    : window({.kind = IsOnScreen() ? Window::Kind::OnScreen : Window::Kind::OffScreen, .size = WindowSize()}),
      m_renderer(SDL_GetRenderer(SDL_GL_GetCurrentWindow()))
{
}

void Screen::Frame()
{
    playtest::RunFrames(1);
    FinishDrawing(m_renderer);
}

namespace
{
/// The processor time of a real-time loop at 60 frames a second, over that many seconds.
double ProcessorSecondsAt60(const std::function<void()>& frame, double seconds)
{
    using Clock = std::chrono::steady_clock;
    // Whole microseconds: 16,666 for each frame.
    const auto frameTime = std::chrono::microseconds(1'000'000 / 60);
    const double before = ProcessorSeconds();
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    // The schedule moves by a fixed step and not from the time a frame ended, so a late frame is
    // followed by shorter sleeps until the loop has caught up.
    for (auto next = Clock::now(); next < end; next += frameTime)
    {
        frame();
        std::this_thread::sleep_until(next + frameTime);
    }
    return ProcessorSeconds() - before;
}
} // namespace

void ReportProcessorTimeAt60(std::string_view what, double limit, Screen& screen)
{
    constexpr double SECONDS = 9;
    constexpr int ROUNDS = 3;
    BareScene bare;

    // In turns, so that whatever else the machine does slows both alike.
    double bareSeconds = 0;
    double gameSeconds = 0;
    // Both counters run on from earlier frames, so their values now are subtracted at the end.
    const int drawn = Engine::Current().FramesDrawn();
    const int drawnInPart = screen.window.FramesDrawnInPart();
    for (int round = 0; round < ROUNDS; ++round)
    {
        // Each turn lasts 9 / 3 = 3 seconds.
        bareSeconds += ProcessorSecondsAt60([&bare] { bare.Frame(); }, SECONDS / ROUNDS);
        gameSeconds += ProcessorSecondsAt60([&screen] { screen.Frame(); }, SECONDS / ROUNDS);
    }
    Report(what, gameSeconds / bareSeconds, Bound::AtMost, limit,
           fmt::format("{} / {} over {:.0f} s each, {} of {} frames drawn, {} of them in part",
                       Milliseconds(gameSeconds), Milliseconds(bareSeconds), SECONDS,
                       Engine::Current().FramesDrawn() - drawn, static_cast<int>(SECONDS * 60),
                       screen.window.FramesDrawnInPart() - drawnInPart));
}

// The process id keeps benchmarks that run side by side apart, and gives the same path on each
// call within one process.
std::string ScratchFolder()
{
    return std::filesystem::temp_directory_path() / fmt::format("glinterra-bench-{}", getpid());
}

std::unique_ptr<playtest::Driver> StartApp(const std::string& scene, int level, Window* window)
{
    // Handed over to be run later, so it holds the level by value.
    const auto prepare = [level] {
        auto& stored = platform::Use<platform::Preferences>();
        for (const char* pending : {"Tutorial", "Duel", "DuelFirstTime", "ShowRateUs", "ShuffleInit", "HintInit",
                                    "BombInit", "FreezeInit", "TileBombInit", "TileFrozenInit", "TileNaughtyInit"})
            stored.SetInt(pending, 0);
        stored.SetInt("CurrentLevel;", level);
        stored.SetInt("SelectedAvatar", 6);
        stored.SetString("NickName", "Bench");
    };
    const Zelmor::Glinterra::AppOptions options{.dataFolder = ScratchFolder(),
                                                .windowSize = WindowSize(),
                                                .window = window,
                                                .firstScene = scene,
                                                .prepare = prepare};
    return std::make_unique<playtest::Driver>(options, Zelmor::Glinterra::SystemTime());
}
} // namespace bench
