// The logo and the sound of the desktop's audio ad. The game supplies one, on an object kept across scenes.
#pragma once

#include "engine/scene/component.h"

namespace platform
{
class AudioAdView : public Component
{
public:
    /// Shows the logo at the anchor, without its Mute button, and starts the jingle.
    virtual void Open(const Object& anchor) = 0;
    virtual void ShowMuteButton() = 0;
    virtual void SetPaused(bool paused) = 0;
    virtual void Close() = 0;
};
} // namespace platform
