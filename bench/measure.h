// What a benchmark is written with. Every figure is a ratio of two things measured in the same run.
#pragma once

#include "app/app_options.h"
#include "bare/bare_scene.h"
#include "engine/backend/window.h"
#include "platform/preferences/memory_preferences.h"
#include "playtest/driver.h"

namespace bench
{
/// Adds a benchmark to build/bench; each runs in a process of its own. `const Benchmark MAP("map", MeasureMap);`
struct Benchmark
{
    Benchmark(std::string name, void (*run)());
};

enum class Bound
{
    AtMost,
    AtLeast,
};

/// Prints a row of the table. `detail` gives the two measurements behind the ratio.
void Report(std::string_view what, double figure, Bound bound, double limit, std::string_view detail = {});
/// The rows reported so far whose figure missed its limit.
int MissedCount();

double SecondsOf(const std::function<void()>& work);
/// Of all this process's threads so far.
double ProcessorSeconds();
/// Calls of operator new so far.
long Allocations();
double Median(std::vector<double> values);
std::string Milliseconds(double seconds);

/// The median time of the bare scene's frame.
double BareFrameSeconds();

/// A window of the bare scene's size, whose frames can be waited for.
class Screen
{
public:
    Screen();

    /// Runs the current engine's next frame, up to its last pixel.
    void Frame();

    Window window;

private:
    SDL_Renderer* m_renderer;
};

/// Compares the processor time of the screen's frames with the bare scene's, each in a real-time loop at 60 frames a
/// second as the app runs it, in turns, and reports the ratio.
void ReportProcessorTimeAt60(std::string_view what, double limit, Screen& screen);

/// A folder that goes with the process's benchmark.
std::string ScratchFolder();

/// The whole app in a scene, for a player at that level who has seen every introduction. With a window it draws each
/// frame.
std::unique_ptr<playtest::Driver> StartApp(const std::string& scene, int level, Window* window = nullptr);
} // namespace bench
