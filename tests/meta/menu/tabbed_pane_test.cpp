/*
 * Checks the menu's tab bar by pressing tabs and reloading the scene, then reading which tab is
 * raised and whether the home canvas is enabled. The fixture logs each tab's select and deselect
 * events, so their order can be compared as well as the end state.
 */
#include "meta/menu/tabbed_pane.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "meta/menu/default_tabbed_button.h"
#include "meta/menu/game_state_controller.h"
#include "meta/menu/main.h"
#include "support/app_test.h"

using namespace Zelmor::Glinterra;

namespace
{
class TabBar : public AppTest
{
protected:
    void StartMenu()
    {
        Start({.scene = "Main"});
        RunFrames(2);
        for (DefaultTabbedButton* tab : Scenes::Root().FindAll<DefaultTabbedButton>())
        {
            // Subscribed after the first frames, so the log starts empty with the home tab already
            // selected.
            tab->selectedEvent.Subscribe(*tab, [this, tab] { events.push_back("+" + tab->Owner().Name()); });
            tab->deSelectedEvent.Subscribe(*tab, [this, tab] { events.push_back("-" + tab->Owner().Name()); });
        }
    }

    // Looked up on each call, so that after a scene load the tests read the current menu and not a
    // kept reference.
    static TabbedPane& Pane() { return *Zelmor_Main::Instance()->tabbedPane; }

    static bool IsRaised(std::string_view name)
    {
        for (const DefaultTabbedButton* tab : Scenes::Root().FindAll<DefaultTabbedButton>())
            if (tab->Owner().Name() == name)
                return tab->tabText->Style().bold && tab->tabText->Style().size == 35;
        // An unknown name throws, since returning false would let a misspelt tab pass as one that
        // is not raised.
        throw std::runtime_error("No tab " + std::string(name));
    }

    std::vector<std::string> events;
};
} // namespace

TEST_F(TabBar, OnlyTheHomeTabShowsTheHomeScreen)
{
    StartMenu();
    EXPECT_TRUE(Pane().HomeSelected());
    EXPECT_TRUE(IsRaised("homeButton"));
    EXPECT_NEAR(Pane().background->Tint().a, 234 / 255.f, 1e-4);

    // Pressing the tab that is already selected must fire neither event.
    Press("homeButton");
    EXPECT_TRUE(events.empty());

    Press("leaderboardButton");
    // The old tab is let go before the new one is taken.
    EXPECT_EQ(events, (std::vector<std::string>{"-homeButton", "+leaderboardButton"}));
    EXPECT_FALSE(Pane().tabbedPaneCanvas->IsEnabled());
    EXPECT_FLOAT_EQ(Pane().background->Tint().a, 1);
    EXPECT_FALSE(IsRaised("homeButton"));

    // As the duel's entry window does when it closes.
    Pane().ResetView();
    RunFrames(2);
    EXPECT_TRUE(Pane().HomeSelected());
    EXPECT_FALSE(IsRaised("leaderboardButton"));
    EXPECT_TRUE(Pane().tabbedPaneCanvas->IsEnabled());
}

TEST_F(TabBar, AMenuAfterTheLastTicketOpensOnTheDuelTabOnce)
{
    StartMenu();
    GameStateController::Instance()->SetShowDuelAtStart(true);
    // The flag has to outlive this load, and the new menu clears it on use, which is why the
    // second load opens on the home tab.
    Scenes::Load("Main");
    RunFrames(3);
    EXPECT_FALSE(Pane().HomeSelected());
    EXPECT_TRUE(IsRaised("duelButton"));
    EXPECT_FALSE(GameStateController::Instance()->ShowDuelAtStart());

    Scenes::Load("Main");
    RunFrames(3);
    EXPECT_TRUE(Pane().HomeSelected());
}
