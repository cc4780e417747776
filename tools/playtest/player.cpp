/*
 * Turns a player's actions into engine events and lets simulated time pass in fixed steps. Each
 * action goes through Send, which posts one event and runs one frame, so the game sees a press and
 * its release in different frames. Once quitting is requested RunFrames does nothing, and later
 * events are posted without being followed by a frame.
 */
#include "playtest/player.h"

#include "engine/engine.h"

#include <cmath>

namespace playtest
{
namespace
{
using Kind = InputEvent::Kind;

int FramesIn(float seconds)
{
    // Rounds to the nearest frame: 0.5 seconds give 30, while 0.005 seconds give 0.
    return static_cast<int>(std::lround(seconds / FRAME_SECONDS));
}

void Send(InputEvent event)
{
    Engine::Current().Post(std::move(event));
    RunFrames(1);
}
} // namespace

void RunFrames(int count)
{
    Engine& engine = Engine::Current();
    for (int frame = 0; frame < count && !engine.quitRequested; ++frame)
        engine.RunFrame(FRAME_SECONDS);
}

void Wait(float seconds)
{
    RunFrames(FramesIn(seconds));
}

bool WaitUntil(const std::function<bool()>& condition, float limitSeconds)
{
    // The condition is tested before each frame and once after the last. With a limit of 5 seconds
    // that is up to 300 frames and 301 tests; with 0 it is one test and no frame.
    for (int frame = FramesIn(limitSeconds); frame > 0; --frame)
    {
        if (condition())
            return true;
        RunFrames(1);
    }
    return condition();
}

Vec2 PixelOf(const Object& object)
{
    return Engine::Current().StageToPixels().Apply(object.GlobalBounds().Centre());
}

void Tap(Vec2 pixel)
{
    Send({Kind::PointerDown, pixel});
    Send({Kind::PointerUp, pixel});
}

void Tap(const Object& object)
{
    Tap(PixelOf(object));
}

void Drag(Vec2 from, Vec2 to, float seconds)
{
    Send({Kind::PointerDown, from});
    // At least one move is sent, even for 0 seconds. A drag of 1 second makes 60 moves, the first
    // a sixtieth of the way and the last exactly at the end, so the release doesn't jump.
    const int frames = std::max(FramesIn(seconds), 1);
    for (int frame = 1; frame <= frames; ++frame)
        Send({Kind::PointerMove, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames))});
    Send({Kind::PointerUp, to});
}

void TurnWheel(Vec2 pixel, float notches)
{
    Send({.kind = Kind::Wheel, .pixel = pixel, .notches = notches});
}

void Type(std::string text)
{
    Send({.kind = Kind::Text, .text = std::move(text)});
}

void PressBack()
{
    Send({Kind::Back});
}

void Pause()
{
    Send({Kind::Pause});
}

void Resume()
{
    Send({Kind::Resume});
}
} // namespace playtest
