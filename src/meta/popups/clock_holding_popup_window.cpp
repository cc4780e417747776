/*
 * Takes a hold on the game's time after the popup has opened and releases it after the popup has
 * closed.
 */
#include "meta/popups/clock_holding_popup_window.h"

#include "game/state/data.h"

namespace Zelmor::Glinterra
{
ClockHoldingPopupWindow::ClockHoldingPopupWindow() : m_freeze(std::make_unique<Hold>()) {}

// Defined here because unique_ptr needs the complete type Hold to delete it.
ClockHoldingPopupWindow::~ClockHoldingPopupWindow() = default;

void ClockHoldingPopupWindow::OpenWindow()
{
    DefaultPopupWindow::OpenWindow();
    *m_freeze = Data::HoldTime();
}

void ClockHoldingPopupWindow::CloseWindow()
{
    DefaultPopupWindow::CloseWindow();
    m_freeze->Release();
}
} // namespace Zelmor::Glinterra
