// The base of every popup. In a level at most one is open, and the board takes no input while one is.
#pragma once

#include "core/windows/window_base.h"
#include "core/windows/window_types.h"

class DefaultPopupWindow : public WindowBase
{
public:
    /// The level's UI manager keeps the popup rule by listening to these two. Each is raised before the canvas
    /// changes, also when it is shown or hidden already, and never in the menu.
    static Event<::PopupWindowType>& OpeningInLevel();
    static Event<>& ClosingInLevel();

    void OpenWindow() override;
    void CloseWindow() override;

    ::PopupWindowType PopupWindowType() const { return popupWindowType; }

    ::PopupWindowType popupWindowType{};
};
