/*
 * Shows the avatar picker with its items up to date, and closes it on the back button or a tap on
 * an avatar's switch.
 */
#include "meta/items/select_avatar_window.h"

#include "engine/ui/toggle.h"
#include "meta/items/custom_item.h"
#include "online/duel/duel_avatar_selection_window.h"

namespace Zelmor::Glinterra
{
void SelectAvatarWindow::OnStart()
{
    backButton->clicked.Subscribe(*this, &SelectAvatarWindow::CloseWindow);
    // Listening for clicks and not for changes lets a tap on the avatar already chosen close the
    // window too.
    for (Zelmor_CustomItem* item : Owner().FindAll<Zelmor_CustomItem>())
        item->Toggle().clicked.Subscribe(*this, &SelectAvatarWindow::CloseWindow);
}

void SelectAvatarWindow::OpenWindow(bool)
{
    isOpenedByUser = true;
    // Avatars are also unlocked and chosen elsewhere in the menu.
    for (Zelmor_CustomItem* item : Owner().FindAll<Zelmor_CustomItem>())
    {
        item->Set();
        item->UpdateLock();
    }
    DefaultWindow::OpenWindow();
}

void SelectAvatarWindow::CloseWindow()
{
    if (isOpenedByUser)
        StartRoutine(CloseAndHandBack());
    else
        DefaultWindow::CloseWindow();
}

Routine SelectAvatarWindow::CloseAndHandBack()
{
    co_await EndOfFrame();
    // The base method is named outright, because the override would start this routine again.
    DefaultWindow::CloseWindow();
    if (avatarSelectionWindow)
        avatarSelectionWindow->OpenWindow(avatarSelectionWindow->IsStart());
}
} // namespace Zelmor::Glinterra
