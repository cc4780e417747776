/*
 * Ends play as the popup opens and turns each button into a change of scene through the game
 * manager.
 */
#include "meta/popups/home_or_retry_window.h"

#include "engine/ui/control.h"
#include "game/controller/game_manager.h"
#include "game/state/data.h"

namespace Zelmor::Glinterra
{
using namespace Data::ConstStrings;

void HomeOrRetryWindow::OnStart()
{
    homeButton->clicked.Subscribe(*this, [] { Data::GameManager->Goto(MAIN_SCENE); });
    retryButton->clicked.Subscribe(*this, [] { Data::GameManager->Goto(GAME_SCENE); });
}

void HomeOrRetryWindow::OpenWindow()
{
    // Without a game manager there is no play to end, and the popup still opens.
    if (Data::GameManager)
        Data::GameManager->EndPlay();
    DefaultPopupWindow::OpenWindow();
}
} // namespace Zelmor::Glinterra
