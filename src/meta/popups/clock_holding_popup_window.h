// A popup that stops the level's clock from its opening to its closing, so that the player reads without losing time.
#pragma once

#include "core/windows/default_popup_window.h"

#include <memory>

namespace Zelmor::Glinterra
{
class Hold;

class ClockHoldingPopupWindow : public DefaultPopupWindow
{
public:
    ClockHoldingPopupWindow();
    ~ClockHoldingPopupWindow() override;

    void OpenWindow() override;
    void CloseWindow() override;

private:
    /// Kept apart from other holds, so closing this never ends a time freeze.
    std::unique_ptr<Hold> m_freeze;
};
} // namespace Zelmor::Glinterra
