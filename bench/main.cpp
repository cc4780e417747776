// Prints the table of speeds: `build/bench`, `build/bench NAME...` for some of them, or `build/bench table` for the
// game's own figures: a level in motion, a level while the player thinks, start-up and memory. `--in-process` first
// runs them in this process, for a profiler that follows no fork: `heaptrack build/bench --in-process memory`.
// `--window 720x1280` draws on a window of that size on the desktop, in place of 540x960 off screen.
//
// The unit of each row is the bare scene of bare/bare_scene.h, SDL's renderer alone drawing what the engine's figures
// draw: its median frame, its processor time at 60 Hz, its start to the first frame as a program of its own, or its
// peak memory, each measured in the same run as the row. It runs with the heap as the game's windows set it
// (Window::KeepFramesMemory), so that its frame takes the same time whether or not a window of the game was opened
// before it. A row that misses its limit says MISSED, and the run ends with a failure.
#include "measure.h"

#include "engine/base/log.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace
{
std::map<std::string, void (*)()>& Benchmarks()
{
    static std::map<std::string, void (*)()> benchmarks;
    return benchmarks;
}

bool inProcess = false;

/// Whether it ran without an error and met every limit.
bool Run(void (*run)())
{
    Log::SetThreshold(Log::Level::Warning);
    const int missed = bench::MissedCount();
    Log::Guarded("The benchmark failed", run);
    std::filesystem::remove_all(bench::ScratchFolder());
    return Log::ErrorCount() == 0 && bench::MissedCount() == missed;
}

bool RunInChild(void (*run)())
{
    if (inProcess)
        return Run(run);
    const pid_t child = fork();
    if (child == 0)
        std::_Exit(Run(run) ? EXIT_SUCCESS : EXIT_FAILURE);
    int status = 0;
    return waitpid(child, &status, 0) == child && status == 0;
}
} // namespace

bench::Benchmark::Benchmark(std::string name, void (*run)())
{
    Benchmarks()[std::move(name)] = run;
}

int main(int argc, char** argv)
{
    std::vector<std::string> chosen(argv + 1, argv + argc);
    if (!chosen.empty() && chosen.front() == "--in-process")
    {
        inProcess = true;
        chosen.erase(chosen.begin());
    }
    if (chosen.size() >= 2 && chosen.front() == "--window")
    {
        int width = 0;
        int height = 0;
        if (std::sscanf(chosen[1].c_str(), "%dx%d", &width, &height) != 2 || width < 100 || height < 100)
        {
            Log::Error("A window is given as WIDTHxHEIGHT, such as 720x1280, not \"{}\"", chosen[1]);
            return EXIT_FAILURE;
        }
        bench::ShowOnScreen({static_cast<float>(width), static_cast<float>(height)});
        chosen.erase(chosen.begin(), chosen.begin() + 2);
    }
    if (chosen == std::vector<std::string>{"table"})
        chosen = {"motion", "rest", "thinking", "start", "memory"};
    for (const std::string& name : chosen)
        if (!Benchmarks().contains(name))
        {
            Log::Error("There is no benchmark \"{}\"", name);
            return EXIT_FAILURE;
        }

    // Every figure is a ratio of two things measured in turns, but a busy machine still spreads them.
    std::ifstream load("/proc/loadavg");
    std::string lastMinute;
    load >> lastMinute;
    fmt::print("load over the last minute: {} on {} cores; windows of {}x{} {}\n", lastMinute,
               std::thread::hardware_concurrency(), bench::WindowSize().x, bench::WindowSize().y,
               bench::IsOnScreen() ? "on the desktop" : "off screen");
    std::fflush(stdout);

    // A row that missed its limit fails the run as an error does, so that a slowdown can't pass unseen.
    bool allMet = true;
    if (chosen.empty())
        for (const auto& [name, run] : Benchmarks())
            allMet &= RunInChild(run);
    // In the order asked for.
    for (const std::string& name : chosen)
        allMet &= RunInChild(Benchmarks().at(name));
    return allMet ? EXIT_SUCCESS : EXIT_FAILURE;
}
