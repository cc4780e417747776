/*
 * Pauses play behind a panel that offers to resume, restart or leave, and asks before leaving.
 * Opening and asking both go through Pause, which stops play and captures the back button; Resume
 * undoes both and hides whichever panel is up. While open, it checks each frame whether the level
 * has ended and, if so, resumes.
 */
#include "game/hud/pause_panel.h"

#include "engine/input/input.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "game/controller/game_manager.h"
#include "game/hud/ui_manager.h"
#include "game/state/data.h"
#include "meta/menu/duel_tickets.h"

namespace Zelmor::Glinterra
{
void PausePanel::OnStart()
{
    resumeButton->clicked.Subscribe(*this, &PausePanel::Resume);
    restartButton->clicked.Subscribe(*this, [] { Data::GameManager->Goto(Data::ConstStrings::GAME_SCENE); });
    leaveButton->clicked.Subscribe(*this, &PausePanel::AskToLeave);
    yesButton->clicked.Subscribe(*this, &PausePanel::Leave);
    noButton->clicked.Subscribe(*this, &PausePanel::Resume);
    leaveNote->Owner().SetActive(!Data::IsDuel());
}

// A match or a booster that was under way can still end the level behind the panel.
void PausePanel::OnUpdate()
{
    if (m_isOpen && Data::GameManager->IsOver())
        Resume();
}

void PausePanel::Open()
{
    if (!Pause())
        return;
    // A duel played again takes a ticket, so with none left there is nothing to play it with.
    restartButton->Owner().SetActive(!Data::IsDuel() || DuelTickets::HasTicket());
    panel->SetActive(true);
}

void PausePanel::OpenBy(Button& button)
{
    button.clicked.Subscribe(*this, &PausePanel::Open);
    button.AnswerOnlyWhen(&PausePanel::CanPause);
}

// Reached from the open panel or directly from play, so it pauses for itself. m_isOpen stays set
// while the question is up, which lets OnUpdate close that too.
void PausePanel::AskToLeave()
{
    if (!Pause())
        return;
    panel->SetActive(false);
    Data::UiManager->ShowPopupMessage();
}

bool PausePanel::CanPause()
{
    return Data::GameManager && !Data::GameManager->IsOver();
}

bool PausePanel::Pause()
{
    if (!CanPause())
        return false;
    m_isOpen = true;
    Data::GameManager->OnBack(false);
    Input::CaptureBack(*this, [this] { Resume(); });
    return true;
}

// Answering no also lands here, so it returns to play and not to the pause panel.
void PausePanel::Resume()
{
    m_isOpen = false;
    panel->SetActive(false);
    leavePanel->SetActive(false);
    Input::ReleaseBack(*this);
    Data::GameManager->OnBack(true);
}

void PausePanel::Leave()
{
    if (Data::IsDuel())
        Data::GameManager->OnYesToMainDuel();
    else
        Data::GameManager->OnYesToMain();
}
} // namespace Zelmor::Glinterra
