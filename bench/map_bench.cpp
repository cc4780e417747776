// The level map: flinging it from its first level to its last and back, with the pages that change on the way.
#include "measure.h"

#include "engine/engine.h"
#include "engine/input/input_event.h"
#include "engine/scene/scenes.h"
#include "meta/map/background_scroll.h"
#include "playtest/player.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

using namespace Zelmor::Glinterra;

namespace bench
{
namespace
{
/// A quick flick of the finger over the map between the shortcuts and the Play button, in a few frames.
constexpr int FLICK_FRAMES = 5;
constexpr float FLICK_TOP = 0.25f;
constexpr float FLICK_BOTTOM = 0.65f;
constexpr int MOST_FRAMES = 20000;
/// The map's set-up and its scroll to the current page, and the app's own work of its first seconds, such as the game
/// server's first check at 2 s.
constexpr int SETTLING_FRAMES = 240;
constexpr int ROUNDS = 3;

struct Fling
{
    std::vector<double> frames;
    /// One for each frame of the map, in turns with it, so that whatever else the machine does slows both alike.
    std::vector<double> bareFrames;
    int pageChanges = 0;
};

/// Runs one frame of the bare scene and one of the map with the event, and gives the map's time.
double FrameWith(Screen& screen, BareScene& bare, Fling& fling, std::optional<InputEvent> event)
{
    fling.bareFrames.push_back(SecondsOf([&bare] { bare.Frame(); }));
    return SecondsOf([&] {
        if (event)
            Engine::Current().Post(*event);
        screen.Frame();
    });
}

/// Flicks until the content rests at the far end: up the map when `upwards`, else down it.
Fling FlingToTheEnd(Screen& screen, BareScene& bare, const BackgroundScroll& map, bool upwards)
{
    const auto& list = map.List();
    const auto shownPages = [&list] {
        std::vector<int> pages;
        for (const auto* page : list.objectPool.GetAllWithState(true))
            pages.push_back(page->CurrentIndex());
        std::ranges::sort(pages);
        return pages;
    };
    const int lastPage = static_cast<int>(list.RawDataList().size()) - 1;
    const auto atTheEnd = [&] {
        const auto* centre = list.CentralizedObject();
        return centre && centre->CurrentIndex() == (upwards ? 0 : lastPage);
    };
    const auto speed = [&map] { return map.verticalScroll->velocity.Length(); };

    const float x = WindowSize().x / 2;
    const float top = WindowSize().y * FLICK_TOP;
    const float bottom = WindowSize().y * FLICK_BOTTOM;
    // The finger goes down the screen to bring the levels above into view.
    const Vec2 from{x, upwards ? top : bottom};
    const Vec2 to{x, upwards ? bottom : top};

    Fling fling;
    std::vector<int> pages = shownPages();
    const auto record = [&](double seconds) {
        fling.frames.push_back(seconds);
        const std::vector<int> now = shownPages();
        fling.pageChanges += static_cast<int>(
            std::ranges::count_if(now, [&](int page) { return !std::ranges::binary_search(pages, page); }));
        pages = now;
    };

    using Kind = InputEvent::Kind;
    while (!atTheEnd())
    {
        if (fling.frames.size() > MOST_FRAMES)
            throw std::runtime_error("The map never reached its end");
        record(FrameWith(screen, bare, fling, InputEvent{Kind::PointerDown, from}));
        for (int frame = 1; frame <= FLICK_FRAMES; ++frame)
            record(FrameWith(screen, bare, fling,
                             InputEvent{Kind::PointerMove, Lerp(from, to, frame / float(FLICK_FRAMES))}));
        record(FrameWith(screen, bare, fling, InputEvent{Kind::PointerUp, to}));
        // It coasts until it has slowed to a third of the flick's speed, when the finger flicks again.
        const float flickSpeed = speed();
        while (speed() > flickSpeed / 3 || (atTheEnd() && speed() > 1))
            record(FrameWith(screen, bare, fling, {}));
    }
    return fling;
}

void MeasureFling()
{
    BareScene bare;
    Screen screen;
    const auto app = StartApp("Main", 1, &screen.window);
    // Frame by frame: the renderer would otherwise keep the work of them all for the first frame measured.
    for (int frame = 0; frame < SETTLING_FRAMES; ++frame)
        screen.Frame();
    const BackgroundScroll* map = Scenes::Root().FindFirst<BackgroundScroll>();
    if (!map)
        throw std::logic_error("The menu has no level map");

    // The first touch of the menu costs the input router its first look at the whole scene, which isn't the map's.
    const double firstTouch = SecondsOf([&screen] {
        Engine::Current().Post(InputEvent{InputEvent::Kind::PointerDown, {1, WindowSize().y / 2}});
        screen.Frame();
    });
    Engine::Current().Post(InputEvent{InputEvent::Kind::PointerUp, {1, WindowSize().y / 2}});
    screen.Frame();

    // The same flings each time, frame for frame. The least time of each frame over the rounds is the work that the
    // frame itself needs, whatever else the machine was doing meanwhile.
    std::vector<double> least;
    std::vector<double> bareFrames;
    double longestSeen = 0;
    int pageChanges = 0;
    for (int round = 0; round < ROUNDS; ++round)
    {
        Fling fling = FlingToTheEnd(screen, bare, *map, true);
        const Fling down = FlingToTheEnd(screen, bare, *map, false);
        fling.frames.insert(fling.frames.end(), down.frames.begin(), down.frames.end());
        bareFrames.insert(bareFrames.end(), fling.bareFrames.begin(), fling.bareFrames.end());
        bareFrames.insert(bareFrames.end(), down.bareFrames.begin(), down.bareFrames.end());
        longestSeen = std::max(longestSeen, std::ranges::max(fling.frames));
        pageChanges = fling.pageChanges + down.pageChanges;
        if (least.empty())
            least = fling.frames;
        least.resize(std::min(least.size(), fling.frames.size()));
        for (std::size_t frame = 0; frame < least.size(); ++frame)
            least[frame] = std::min(least[frame], fling.frames[frame]);
    }

    const double longest = std::ranges::max(least);
    const double bareFrame = Median(bareFrames);
    Report("map: longest frame of a fling end to end and back / bare frame", longest / bareFrame, Bound::AtMost, 3,
           fmt::format("{} / {}, {} frames with {} pages filled, the least of {} rounds; longest seen {}, median {}",
                       Milliseconds(longest), Milliseconds(bareFrame), least.size(), pageChanges, ROUNDS,
                       Milliseconds(longestSeen), Milliseconds(Median(least))));
    Report("map: the menu's first touch / bare frame", firstTouch / bareFrame, Bound::AtMost, 3,
           Milliseconds(firstTouch) + " / " + Milliseconds(bareFrame));
}

const Benchmark MAP("map", MeasureFling);
} // namespace
} // namespace bench
