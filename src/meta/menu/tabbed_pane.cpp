/*
 * Holds the menu's tabs by id and moves the selection between them. Tabs register through
 * AddButton, and the one that the menu opens on starts a routine that waits for the end of the
 * frame, initializes the registered tabs once and then calls ButtonSelected. There the old tab is
 * deselected, the new one selected, and canvas, background and highlight follow.
 */
#include "meta/menu/tabbed_pane.h"

#include "engine/base/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "meta/menu/game_state_controller.h"
#include "meta/menu/tabbed_pane_button.h"
#include "online/duel/duel_tutorial_manager.h"

namespace Zelmor::Glinterra
{
namespace
{
constexpr float HOME_BACKGROUND_ALPHA = 234 / 255.f;
} // namespace

void TabbedPane::AddButton(ITabbedPaneButton& button)
{
    // The first tab with an id keeps it; a second one is logged and not registered.
    if (!buttons.emplace(button.ID(), button).second)
        return Log::Error("Two tabs have the id {}", button.ID());

    // One id alone triggers the opening selection: with the default ids, 3 if the duel comes first
    // and 2 if not.
    const bool duelFirst = GameStateController::Instance()->ShowDuelAtStart();
    if (duelFirst && button.ID() == duelButtonID)
        StartRoutine(SelectDuelAtStart());
    else if (!duelFirst && button.ID() == defaultSelectedID)
        SelectDefaultTab();
}

void TabbedPane::ButtonSelected(ITabbedPaneButton& button)
{
    if (currentSelectedButton == &button)
        return;
    // The menu still opens on its first tab.
    if (currentSelectedButton && tutorialManager && tutorialManager->IsTutorialActive() && button.ID() != duelButtonID)
        return;

    if (currentSelectedButton)
        currentSelectedButton->DeSelectButton();

    const bool home = button.ID() == defaultSelectedID;
    tabbedPaneCanvas->SetEnabled(home);
    background->SetTint(background->Tint().WithAlpha(home ? HOME_BACKGROUND_ALPHA : 1));

    button.SelectButton();
    currentSelectedButton = button;

    // Sideways only: a tab that is picked again while it sinks would take the highlight up with it.
    Object& highlight = selectedBGImage->Owner();
    highlight.SetGlobalPosition({button.Owner().GlobalPosition().x, highlight.GlobalPosition().y});
}

bool TabbedPane::HomeSelected() const
{
    return currentSelectedButton && currentSelectedButton->ID() == defaultSelectedID;
}

bool TabbedPane::AnotherTabSelected() const
{
    return currentSelectedButton && currentSelectedButton->ID() != defaultSelectedID;
}

void TabbedPane::ResetView()
{
    // The selection is emptied first, since ButtonSelected returns early for the tab that is
    // already selected.
    if (const auto selected = std::exchange(currentSelectedButton, nullptr))
        selected->DeSelectButton();
    SelectDefaultTab();
}

void TabbedPane::SelectLeaderBoard()
{
    ButtonSelected(*buttons.at(leaderboardButtonID));
}

Routine TabbedPane::SelectWhenLaidOut(int id)
{
    // The wait lets tabs that register in the same frame join before the initialization runs over
    // them.
    co_await EndOfFrame();
    // A bar that was hidden from the start has no tabs yet. They ask again when they register.
    if (buttons.empty())
        co_return;

    if (!std::exchange(initialized, true))
        for (const auto& entry : buttons)
            entry.second->Initialize();
    // An id that no tab has registered makes at() throw std::out_of_range.
    ButtonSelected(*buttons.at(id));
}

Routine TabbedPane::SelectDuelAtStart()
{
    Routine selection = SelectWhenLaidOut(duelButtonID);
    co_await selection;
    // Cleared only after the selection is done, because AddButton reads the flag for each tab.
    // Were it cleared sooner, a home tab registering later in the frame would start a selection of
    // its own.
    GameStateController::Instance()->SetShowDuelAtStart(false);
}
} // namespace Zelmor::Glinterra
