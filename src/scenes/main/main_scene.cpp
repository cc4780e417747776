/*
 * Builds the menu under two children of the root: one that holds Zelmor_Main, and one that the
 * screens hang from. The map, the home screen, the tab bar and the avatar picker come first, as
 * their parts fill the MenuParts that most later builders take. Those builders add their screens
 * and wire their buttons, and some parts are also handed to Zelmor_Main through its fields.
 */
#include "scenes/main/main_scene.h"

#include "meta/menu/default_tabbed_button.h"
#include "meta/menu/main.h"
#include "meta/popups/gem_popup_window.h"
#include "meta/rewards/spin_wheel.h"
#include "scenes/game/popups.h"
#include "scenes/kit/kit.h"
#include "scenes/main/avatar_picker.h"
#include "scenes/main/customization_panel.h"
#include "scenes/main/duel_screen.h"
#include "scenes/main/home_screen.h"
#include "scenes/main/how_to_screen.h"
#include "scenes/main/leaderboard_screen.h"
#include "scenes/main/map_screen.h"
#include "scenes/main/menu_dialogs.h"
#include "scenes/main/settings_screen.h"
#include "scenes/main/tab_bar.h"
#include "scenes/rewards/reward_windows.h"

namespace Zelmor::Glinterra
{
namespace
{
void BuildRankingTab(const MenuParts& menu)
{
    Object& page = kit::Screen(menu.root, "Ranking", MenuOrder::TAB_PAGE);
    const LeaderboardParts leaderboard = BuildLeaderboardScreen(page.AddChild().Stretch({.bottom = TAB_BAR_HEIGHT}));
    menu.main.leaderboardTitle = leaderboard.title;

    Canvas& canvas = leaderboard.canvas;
    // The tab's events switch only the canvas and leave the page active, since the boards may
    // arrive while another tab is open.
    menu.tabs.ranking.selectedEvent.Subscribe(canvas, [&canvas] { canvas.SetEnabled(true); });
    menu.tabs.ranking.deSelectedEvent.Subscribe(canvas, [&canvas] { canvas.SetEnabled(false); });
}
} // namespace

void BuildMainScene(Object& root)
{
    auto& main = root.AddChild("Main").Add<Zelmor_Main>();
    Object& screens = root.AddChild("Menu").Stretch();
    main.mainCanvasObj = screens;

    Object& map = kit::Layer(screens, "Map", MenuOrder::MAP);
    const HomeParts home = BuildHomeScreen(screens, main);
    // Braces evaluate their entries from left to right, so the tab bar is built before the avatar
    // picker, and both after the home screen.
    const MenuParts menu{screens, main, map, home, BuildTabBar(screens, main, home), BuildAvatarPicker(screens)};

    // The home tab.
    BuildLevelMap(menu);

    // The ranking tab.
    BuildRankingTab(menu);

    // The duel tab.
    BuildDuelScreen(menu);
    BuildDuelIntroductions(menu);

    // Prizes.
    SpinWheel& spinWheel = BuildSpinWheel(screens, BuildUnlockItemWindow(screens));
    main.spinWheel = spinWheel;
    menu.home.spinButton.clicked.Subscribe(spinWheel, &SpinWheel::OpenWindow);

    // What opens over the tabs.
    BuildSettingsScreen(menu);
    BuildCustomizationPanel(menu);
    BuildHowToScreen(menu);
    BuildTooFewSetsDialog(menu);
    BuildExitDialog(menu);
    main.gemPopup = BuildGemPopup(screens, menu.tabs.gemButton);
}
} // namespace Zelmor::Glinterra
