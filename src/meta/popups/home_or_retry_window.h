// The popup after a bomb tile went off: the level is lost, and the player goes home or plays it again.
#pragma once

#include "core/windows/default_popup_window.h"

class Button;

namespace Zelmor::Glinterra
{
class HomeOrRetryWindow final : public DefaultPopupWindow
{
public:
    /// Also ends play, so that no clock runs on behind it.
    void OpenWindow() override;

    Handle<Button> homeButton;
    Handle<Button> retryButton;

private:
    void OnStart() override;
};
} // namespace Zelmor::Glinterra
