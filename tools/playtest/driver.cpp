/*
 * Runs the app in scripted mode and turns text commands into player actions, queries and JSON
 * replies. Execute splits a line into name and arguments, Run carries it out, and an exception on
 * the way becomes an error reply, so a bad command doesn't end the session. Simulated time passes
 * only in the commands that run frames; queries, screenshots and clock changes act on the current
 * state. The wall clock is m_clockStart plus the engine's unscaled time.
 */
#include "playtest/driver.h"

#include "engine/backend/window.h"
#include "engine/engine.h"
#include "engine/time/time.h"
#include "game/state/data.h"
#include "platform/journal.h"
#include "playtest/player.h"
#include "playtest/replies.h"
#include "playtest/widgets.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <sstream>

using namespace Zelmor::Glinterra;

namespace playtest
{
namespace
{
using Json = nlohmann::ordered_json;

template <std::size_t COUNT>
std::array<float, COUNT> Numbers(std::string_view arguments)
{
    // Exactly COUNT numbers must be there. For two, "10" fails on the second read, and "10 20 30"
    // fails because "30" is left over; spaces at the end do no harm.
    std::istringstream words{std::string(arguments)};
    std::array<float, COUNT> numbers{};
    for (float& number : numbers)
        words >> number;
    if (std::string rest; !words || words >> rest)
        throw std::invalid_argument(fmt::format("expected {} number{}", COUNT, COUNT == 1 ? "" : "s"));
    return numbers;
}

float Duration(float seconds)
{
    // The limit also keeps frame counts within an int: 2,592,000 seconds at 60 frames each make
    // 155,520,000 frames.
    constexpr float LONGEST = 30 * 24 * 3600;
    if (seconds < 0 || seconds > LONGEST)
        throw std::invalid_argument("a duration is from 0 seconds to 30 days");
    return seconds;
}

std::string Required(std::string_view argument, std::string_view what)
{
    if (argument.empty())
        throw std::invalid_argument(fmt::format("expected {}", what));
    return std::string(argument);
}

// The menu's Play button stores these on the way into a level. A prepared database keeps what it says.
void StandInForTheMenu(const std::string& scene)
{
    if ((scene == "Game" || scene == "Tutorial") && !Data::IsExist("Duel"))
        Data::Save("Duel", 0);
    if (scene == "Game" && !Data::IsExist("Tutorial"))
        Data::Save("Tutorial", 0);
}
} // namespace

Driver::Driver(AppOptions options, double startTime)
    : m_clockStart(startTime), m_pixelSize(options.windowSize.value_or(Engine::Options().pixelSize))
{
    options.mode = RunMode::Scripted;
    // The lambda reads m_clockStart at each call, so MoveClock takes effect at once. It holds
    // `this`, so the driver must outlive the app's use of the clock.
    options.wallClock = [this] { return m_clockStart + Time::UnscaledNow(); };
    options.locale = options.locale.empty() ? "en_US" : options.locale;
    // The caller's own step is copied into the wrapper before the wrapper replaces it. It runs
    // first, so the values it stores are found and kept by StandInForTheMenu.
    options.prepare = [prepare = options.prepare, scene = options.firstScene] {
        if (prepare)
            prepare();
        StandInForTheMenu(scene);
    };
    // Recording starts before the app is built, so that calls made during its construction are
    // caught as well.
    platform::Journal::StartRecording();
    m_app = std::make_unique<App>(std::move(options));
    Engine::Current().rasters.waitsForPictures = !Engine::Current().window;
}

// Defined here, where window.h is included, because unique_ptr needs the complete Window to delete
// it. Members go in reverse order, so the app is destroyed before the window and the clock's
// start.
Driver::~Driver() = default;

bool Driver::HasQuit() const
{
    return Engine::Current().quitRequested;
}

void Driver::Screenshot(const std::string& file)
{
    if (!m_window)
        m_window = std::make_unique<Window>(Window::Options{.kind = Window::Kind::OffScreen, .size = m_pixelSize});
    m_window->Capture(Engine::Current().BuildDrawList()).SavePng(file);
}

std::string Driver::Execute(std::string_view command)
{
    // Both positions are clamped to the length, since substr throws beyond it. "tap 10 20" splits
    // at 3 into "tap" and "10 20"; "state" has no space, so the gap is 5 and the arguments are
    // empty.
    const std::size_t gap = std::min(command.find(' '), command.size());
    Json reply;
    try
    {
        reply = Run(command.substr(0, gap), command.substr(std::min(gap + 1, command.size())));
    }
    catch (const std::exception& fault)
    {
        reply = {{"error", fmt::format("{}: {}", command.substr(0, gap), fault.what())}};
    }
    // No indentation keeps the reply on one line. Invalid UTF-8 is replaced, as dump would
    // otherwise throw here, outside the try block.
    return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json Driver::Run(std::string_view name, std::string_view arguments)
{
    // The queries return replies of their own; the actions below fall through to the shared {"ok":
    // true}.
    if (name == "state")
        return StateReply();
    if (name == "widgets")
        return WidgetsReply();
    if (name == "calls")
        return CallsReply();
    if (name == "pref")
        return PreferenceReply(Required(arguments, "a key"));

    if (name == "wait")
    {
        Wait(Duration(Numbers<1>(arguments)[0]));
    }
    else if (name == "tap")
    {
        const auto [x, y] = Numbers<2>(arguments);
        Tap({x, y});
    }
    else if (name == "press")
    {
        const auto control = FindControl(Required(arguments, "a control's name or text"));
        if (!control)
            throw std::invalid_argument(fmt::format("no reachable control is called \"{}\"", arguments));
        Tap(control->centre);
    }
    else if (name == "drag")
    {
        const auto [fromX, fromY, toX, toY, seconds] = Numbers<5>(arguments);
        Drag({fromX, fromY}, {toX, toY}, Duration(seconds));
    }
    else if (name == "wheel")
    {
        const auto [x, y, notches] = Numbers<3>(arguments);
        TurnWheel({x, y}, notches);
    }
    else if (name == "type")
    {
        if (!Engine::Current().input.Focused())
            throw std::invalid_argument("no input has the focus");
        Type(std::string(arguments));
    }
    else if (name == "back")
        PressBack();
    else if (name == "pause")
        Pause();
    else if (name == "resume")
        Resume();
    else if (name == "clock")
        MoveClock(Numbers<1>(arguments)[0]);
    else if (name == "shot")
        Screenshot(Required(arguments, "a file"));
    else if (name == "quit")
        Engine::Current().quitRequested = true;
    else
        throw std::invalid_argument("there is no such command");
    return {{"ok", true}};
}
} // namespace playtest
