// What a window, or a script in its place, tells the engine.
#pragma once

#include "engine/input/input.h"

#include <string>

struct InputEvent
{
    enum class Kind
    {
        PointerDown,
        PointerMove,
        PointerUp,
        Wheel,
        Text,
        Backspace,
        Enter,
        Back,
        Pause,
        Resume,
        Quit,
    };

    Kind kind;
    /// In the window's pixels, from the top left.
    Vec2 pixel;
    int pointerId = 0;
    PointerButton button = PointerButton::Primary;
    float notches = 0;
    std::string text;
};
