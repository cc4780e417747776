// Where the desktop asks whether the game may post notifications. The game supplies one, on an object kept across
// scenes.
#pragma once

#include "engine/scene/component.h"

namespace platform
{
class NotificationPermissionView : public Component
{
public:
    /// Covers the screen and takes all touches until Close.
    virtual void Open() = 0;
    virtual void Close() = 0;

    /// Raised with whether the player allows them; the back key refuses.
    Event<bool> answered;
};
} // namespace platform
