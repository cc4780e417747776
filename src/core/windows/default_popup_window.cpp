/*
 * In a level, opening or closing a popup first raises a shared event and then lets WindowBase
 * change the canvases; elsewhere only the canvases change.
 */
#include "core/windows/default_popup_window.h"

#include "engine/base/log.h"
#include "engine/scene/scenes.h"

Event<PopupWindowType>& DefaultPopupWindow::OpeningInLevel()
{
    // One event serves all popups, so the type passed to Raise tells them apart.
    static Event<::PopupWindowType> event;
    return event;
}

Event<>& DefaultPopupWindow::ClosingInLevel()
{
    static Event<> event;
    return event;
}

void DefaultPopupWindow::OpenWindow()
{
    Log::Info("DefaultPopupWindow popup is called in the {}", Scenes::ActiveName());
    if (IsInLevel())
        OpeningInLevel().Raise(popupWindowType);
    WindowBase::OpenWindow();
}

void DefaultPopupWindow::CloseWindow()
{
    if (IsInLevel())
        ClosingInLevel().Raise();
    WindowBase::CloseWindow();
}
