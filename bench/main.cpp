// Prints the table of speeds: `build/bench`, or `build/bench NAME...` for some of them.
#include "measure.h"

#include "engine/base/log.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
std::map<std::string, void (*)()>& Benchmarks()
{
    static std::map<std::string, void (*)()> benchmarks;
    return benchmarks;
}

bool RunInChild(void (*run)())
{
    const pid_t child = fork();
    if (child == 0)
    {
        Log::SetThreshold(Log::Level::Warning);
        Log::Guarded("The benchmark failed", run);
        std::filesystem::remove_all(bench::ScratchFolder());
        std::_Exit(Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
    }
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
    const std::vector<std::string> chosen(argv + 1, argv + argc);
    for (const std::string& name : chosen)
        if (!Benchmarks().contains(name))
        {
            Log::Error("There is no benchmark \"{}\"", name);
            return EXIT_FAILURE;
        }

    bool allRan = true;
    for (const auto& [name, run] : Benchmarks())
        if (chosen.empty() || std::ranges::count(chosen, name) > 0)
            allRan &= RunInChild(run);
    return allRan ? EXIT_SUCCESS : EXIT_FAILURE;
}
