/*
 * Puts together the three tabs along the bottom of the menu and the gem counter in its top left
 * corner. BuildTabBar creates the layer and its TabbedPane first, because AddTab stores that pane
 * in the tabs it makes. AddWallet adds the counter on the same layer. Handles go into Zelmor_Main
 * along the way, and the result carries the wallet, its button and two of the tabs.
 */
#include "scenes/main/tab_bar.h"

#include "game/sound/button_click.h"
#include "meta/menu/default_tabbed_button.h"
#include "meta/menu/main.h"
#include "meta/menu/tabbed_pane.h"
#include "scenes/kit/kit.h"
#include "scenes/main/leaderboard_screen.h"

namespace Zelmor::Glinterra
{
namespace
{
constexpr float ICON_SIZE = 62;
constexpr Vec2 TAB_SIZE{228, TAB_BAR_HEIGHT};

DefaultTabbedButton& AddTab(Object& row, TabbedPane& pane, int id, Icon icon, PhraseKey caption)
{
    Button& button = kit::BareButton(row, TAB_SIZE);
    button.Owner().Get<Zelmor_ButtonClick>().UISoundType = UISounds::CLICK_SELECTMENU;
    Object& face = kit::Face(button);
    // The trophy's picture comes from the leaderboard screen's builder, the other icons from plain
    // art. Both branches end in an Object, so one Pin places either.
    Object& picture =
        icon == Icon::Trophy ? BuildLeaderboardIcon(face, ICON_SIZE) : kit::Art(face, icon, ICON_SIZE).Owner();
    picture.Pin(Anchor::TOP, {0, -6});

    TextStyle style = kit::StyleOf(TextRole::Small);
    // The caption starts in the unselected size, taken from the tab class itself so that the two
    // can't drift apart.
    style.size = DefaultTabbedButton::UNSELECTED_FONT_SIZE;
    style.bold = false;
    style.flow = TextFlow::Line;
    // The caption gets 228 - 24 = 204 units of width, which keeps it clear of the tab's edges.
    Label& label = kit::Text(face, caption, style, {TAB_SIZE.x - 24, 52});
    label.Owner().Pin(Anchor::BOTTOM, {0, -2});

    auto& tab = button.Owner().Add<DefaultTabbedButton>();
    tab.id = id;
    tab.tabbedPane = pane;
    tab.button = button;
    tab.tabText = label;
    return tab;
}

Button& AddWallet(Object& layer, Zelmor_Main& main)
{
    constexpr Vec2 SIZE{236, kit::SMALL_ICON_BUTTON};

    Button& button = kit::BareButton(layer, SIZE);
    button.Owner().SetName("gemButton").Pin(Anchor::TOP_LEFT, {kit::MARGIN, -kit::MARGIN});
    button.Owner().Get<Zelmor_ButtonClick>().UISoundType = UISounds::CLICK_GEM;

    const auto counter = kit::Counter(kit::Face(button), Icon::Gem, SIZE.x - 24);
    main.gemPanelText = counter.value;
    kit::IconBadge(counter.pill, Icon::Plus);
    return button;
}
} // namespace

TabBarParts BuildTabBar(Object& parent, Zelmor_Main& main, const HomeParts& home)
{
    Object& layer = kit::Screen(parent, "TabBar", MenuOrder::TAB_BAR);
    auto& pane = layer.Add<TabbedPane>();
    pane.tabbedPaneCanvas = home.panel.Get<Canvas>();
    main.tabbedPane = pane;

    Object& bar = kit::Box(layer, {0, TAB_BAR_HEIGHT}).Pin(Anchor::BOTTOM).StretchAcross();
    // The negative inset carries the ground BANNER_HEIGHT below the bar, so the strip underneath
    // has the same colour.
    Object& ground = bar.AddChild("Ground").Stretch({.bottom = -kit::BANNER_HEIGHT});
    ground.Add<TouchTarget>();
    pane.background = kit::PaintFlat(ground, kit::Colors::NAVY);
    // One plate, a single tab wide, is shared through the pane; the tabs have no selected plate of
    // their own.
    pane.selectedBGImage =
        kit::PaintPlate(kit::Box(bar, {TAB_SIZE.x, TAB_BAR_ROOM}).Pin(Anchor::BOTTOM), Tone::Neutral);

    Object& row = kit::Row(bar, 8);
    auto& ranking = AddTab(row, pane, pane.leaderboardButtonID, Icon::Trophy, LocalizationKey::menu_leaderboard);
    auto& homeTab = AddTab(row, pane, TabbedPane::defaultSelectedID, Icon::House, LocalizationKey::menu_home);
    auto& duel = AddTab(row, pane, pane.duelButtonID, Icon::Duel, LocalizationKey::menu_duelmode);
    // AddTab has already given this tab the common menu sound, so the override has to follow it.
    ranking.Owner().SetName("leaderboardButton").Get<Zelmor_ButtonClick>().UISoundType = UISounds::CLICK_LEADERBOARD;
    homeTab.Owner().SetName("homeButton");
    main.duelButton = *duel.button;

    Button& gemButton = AddWallet(layer, main);
    Object& wallet = gemButton.Owner();
    // The wallet is hidden while the leaderboard tab is selected and returns when it is left.
    // `wallet` refers to the object itself, so the captures remain valid after this function
    // returns.
    ranking.selectedEvent.Subscribe(wallet, [&wallet] { wallet.SetActive(false); });
    ranking.deSelectedEvent.Subscribe(wallet, [&wallet] { wallet.SetActive(true); });
    return {wallet, gemButton, ranking, duel};
}
} // namespace Zelmor::Glinterra
