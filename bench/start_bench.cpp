// From starting the program to its first frame.
#include "measure.h"
#include "process.h"

namespace bench
{
namespace
{
// The process lives outside the timed work, so killing and reaping it in its destructor isn't
// counted.
double SecondsToFirstFrame(const std::vector<std::string>& command)
{
    std::optional<Process> process;
    return SecondsOf([&] { process.emplace(command).WaitForLog("The first frame is drawn"); });
}

void MeasureStart()
{
    // An odd count gives a true middle: index 5 of 11. The two programs take turns, so a slow
    // spell of the machine touches both.
    constexpr int RUN_COUNT = 11;
    std::vector<double> bare;
    std::vector<double> game;
    for (int run = 0; run < RUN_COUNT; ++run)
    {
        bare.push_back(SecondsToFirstFrame({"bare_loop"}));
        game.push_back(SecondsToFirstFrame({"glinterra", "--size", "540x960", "--data-dir", ScratchFolder()}));
    }
    Report("start to first frame / bare loop's", Median(game) / Median(bare), Bound::AtMost, 1.4,
           Milliseconds(Median(game)) + " / " + Milliseconds(Median(bare)));
}

const Benchmark START("start", MeasureStart);
} // namespace
} // namespace bench
