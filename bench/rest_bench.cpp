// What the game costs while nothing but a little moves: the menu left open, and a level while the player thinks.
#include "measure.h"

#include "engine/scene/scenes.h"
#include "meta/map/background_scroll.h"

#include <stdexcept>

using namespace Zelmor::Glinterra;

namespace bench
{
namespace
{
/// A board with naughty and frozen tiles: two wiggle now and then, the ice shines, and the timer counts down.
constexpr int NAUGHTY_AND_FROZEN_LEVEL = 38;
/// The map's set-up and its scroll to the current page, and the app's own work of its first seconds, such as the game
/// server's first check at 2 s.
constexpr int SETTLING_FRAMES = 300;

void Settle(Screen& screen)
{
    for (int frame = 0; frame < SETTLING_FRAMES; ++frame)
        screen.Frame();
}

void MeasureRest()
{
    {
        Screen screen;
        const auto app = StartApp("Main", NAUGHTY_AND_FROZEN_LEVEL, &screen.window);
        Settle(screen);
        if (!Scenes::Root().FindFirst<BackgroundScroll>())
            throw std::logic_error("The menu has no level map");
        ReportProcessorTimeAt60("processor time of the menu at rest / bare loop's at 60 Hz", 0.25, screen);
    }

    Screen screen;
    const auto app = StartApp("Game", NAUGHTY_AND_FROZEN_LEVEL, &screen.window);
    Settle(screen);
    ReportProcessorTimeAt60("processor time of a level with naughty and ice tiles, thinking / bare's", 0.10, screen);
}

const Benchmark REST("rest", MeasureRest);
} // namespace
} // namespace bench
