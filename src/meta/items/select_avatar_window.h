// The avatar picker, which the duel's entry window opens in its own place.
#pragma once

#include "core/windows/default_window.h"

class Button;

namespace Zelmor::Glinterra
{
class DuelAvatarSelectionWindow;

class SelectAvatarWindow final : public DefaultWindow
{
public:
    using DefaultWindow::OpenWindow;
    /// Opened this way, it hands back to the duel's entry window when it closes.
    void OpenWindow(bool isStart);
    void CloseWindow() override;

    Widget<Button> backButton{"backButton"};
    Handle<DuelAvatarSelectionWindow> avatarSelectionWindow;

private:
    void OnStart() override;
    Routine CloseAndHandBack();

    bool isOpenedByUser = false;
};
} // namespace Zelmor::Glinterra
