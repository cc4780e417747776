// Where the desktop's ad networks draw their placeholders. The game supplies one, on an object kept across scenes.
#pragma once

#include "engine/scene/component.h"
#include "platform/ads/ad_format.h"

namespace platform
{
class TestAdView : public Component
{
public:
    virtual void ShowBanner(const std::string& network) = 0;
    /// Leaves another network's banner alone.
    virtual void HideBanner(const std::string& network) = 0;

    /// Covers the screen and takes all touches.
    virtual void OpenFullScreen(const std::string& network, AdFormat format) = 0;
    virtual void CloseFullScreen() = 0;
    virtual bool IsFullScreenOpen() const = 0;
    /// From the full time down to 0, when the reward is earned.
    virtual void ShowCountdown(float secondsLeft, float fullTime) = 0;

    Event<> closeRequested;
};
} // namespace platform
