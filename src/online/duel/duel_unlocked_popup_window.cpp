/*
 * Routes both buttons to one handler, which closes the popup and then starts the pointing hand;
 * the back key takes the same path.
 */
#include "online/duel/duel_unlocked_popup_window.h"

#include "engine/ui/control.h"
#include "online/duel/duel_tutorial_manager.h"

namespace Zelmor::Glinterra
{
void DuelUnlockedPopupWindow::OnStart()
{
    okButton->clicked.Subscribe(*this, &DuelUnlockedPopupWindow::CloseAndPoint);
    popupCloseButton->clicked.Subscribe(*this, &DuelUnlockedPopupWindow::CloseAndPoint);
}

void DuelUnlockedPopupWindow::CloseAndPoint()
{
    CloseWindow();
    tutorialManager->StartTutorialNoForce();
}
} // namespace Zelmor::Glinterra
