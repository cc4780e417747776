// The base of every full-screen window.
#pragma once

#include "core/windows/window_base.h"
#include "core/windows/window_types.h"

class DefaultWindow : public WindowBase
{
public:
    ::WindowType WindowType() const { return windowType; }

    ::WindowType windowType{};
};
