/*
 * Builds the duel tab's window, with two locked layers and a dialog for missing gems beside it
 * under the menu's root. BuildDuelScreen creates the window and links it to the menu, then lets
 * the helpers fill one column from top to bottom while they store each control in the window, in
 * main or in both. The home panel, map, tabs, tabbed pane and avatar picker have to exist first.
 * After that the tab's events open and close the window.
 */
#include "scenes/main/duel_screen.h"

#include "engine/motion/curve_tween.h"
#include "meta/items/select_avatar_window.h"
#include "meta/menu/default_tabbed_button.h"
#include "meta/menu/duel_tickets.h"
#include "meta/menu/main.h"
#include "meta/menu/tabbed_pane.h"
#include "online/duel/duel_avatar_selection_window.h"
#include "scenes/kit/kit.h"

namespace Zelmor::Glinterra
{
namespace
{
constexpr float PORTRAIT_SIZE = 160;
constexpr float RING_SIZE = 130;

void BuildPortrait(Object& column, DuelAvatarSelectionWindow& window)
{
    Object& box = kit::Box(column, {PORTRAIT_SIZE, PORTRAIT_SIZE});
    kit::Glow(box, PORTRAIT_SIZE * 1.4f);
    Button& button = kit::BareButton(box, {PORTRAIT_SIZE, PORTRAIT_SIZE});
    window.avatarButton = button;
    window.avatarImage = kit::Portrait(kit::Face(button), PORTRAIT_SIZE, Tone::Reward);
    window.avatarImage->SetPicture(kit::PictureOf(Icon::Person));

    Object& badge = kit::Medallion(kit::Face(button), Icon::Plus, Tone::Primary, 76);
    badge.Pin(Anchor::BOTTOM_RIGHT, {-4, 8});
    // Takes the last image found in the medallion as its icon, so another image added to the badge
    // before this line would be picked instead. The window gets the pencil as well, to have both
    // pictures at hand.
    window.changeAvatarImage = *badge.FindAll<Image>().back();
    window.modifyAvatarSprite = kit::PictureOf(Icon::Pencil);

    Image& hand = kit::Art(box, Icon::Hand, 120);
    // With the pivot at the fingertip, the position says where the finger points, not where the
    // middle of the picture lies. The hand stays hidden until the window shows it.
    hand.Owner().SetPivot(kit::HAND_TIP).SetPosition({40, -40}).SetActive(false);
    kit::Bob(hand.Owner(), 14);
    window.hand = hand.Owner();
}

void BuildName(Object& column, DuelAvatarSelectionWindow& window)
{
    window.nicknameText = kit::CutToFit(kit::Text(column, "", TextRole::Title));

    // The field sits in the column along with the label above, and the window holds both, so it
    // can show the name or ask for it.
    window.nicknameInput = kit::TextField(column, LocalizationKey::info_nickname, 460);
    Image& hand = kit::Art(window.nicknameInput->Owner(), Icon::Hand, 110);
    hand.Owner().SetPivot(kit::HAND_TIP).SetPosition({150, -20}).SetActive(false);
    kit::Bob(hand.Owner(), 14);
    window.nicknameHand = hand.Owner();
}

// Hands the number's label back through `value`, which the caller may use only after the call. The
// number starts at "0" and wears the tone's outline; the caption under it is a plain note.
Object& StatBox(Object& row, PhraseKey caption, Label*& value, Tone tone)
{
    Object& column = kit::Column(row, 4);
    value = &kit::Text(column, "0", kit::StyleOn(tone, 56));
    kit::Text(column, caption, TextRole::Note);
    return column;
}

void BuildRecord(Object& column, DuelAvatarSelectionWindow& window)
{
    Object& well = kit::Card(column, 8);
    // BuildDuelScreen later puts the tickets into this card too, so this field has to be set by
    // then.
    window.duelStatsParent = well;
    window.totalGames = kit::Text(well, "", TextRole::Heading);

    Object& row = kit::Row(well, 16);
    Label* wins = nullptr;
    Label* losses = nullptr;
    StatBox(row, LocalizationKey::win, wins, Tone::Primary);
    Object& ring = kit::Box(row, {RING_SIZE, RING_SIZE});
    // Two equal rings lie on top of each other. The lower one is always whole, in the colour of
    // wins; the upper one, in the colour of losses, covers it clockwise by its fill. At 0 no loss
    // shows, and at 0.25 a quarter of the ring would change colour.
    kit::Art(ring, Picture("ui/ring"), RING_SIZE).SetTint(kit::PaletteOf(Tone::Primary).bottom);
    Image& lost = kit::Art(ring, Picture("ui/ring"), RING_SIZE);
    lost.SetTint(kit::PaletteOf(Tone::Danger).bottom);
    lost.SetFillDirection(FillDirection::Clockwise).SetFill(0);
    kit::Art(ring, Icon::Trophy, RING_SIZE * 0.45f);
    StatBox(row, LocalizationKey::lose, losses, Tone::Danger);
    window.winCount = *wins;
    window.loseCount = *losses;
    window.loseRateCircle = lost;
}

// Makes either the button that pays with an ad or the one that pays with gems, which also carries
// its price on a badge. Captions start empty and are collected in ticketButtonLabels in the order
// of the calls: wide ad, wide gems, narrow ad, narrow gems. Reordering the calls in BuildTickets
// changes those positions.
Button& TicketButton(Object& parent, DuelAvatarSelectionWindow& window, bool rewarded, Vec2 size)
{
    Button& button = rewarded ? kit::AdButton(parent, "", Icon::Ticket, size)
                              : kit::Button(parent, "", Tone::Neutral, {.icon = Icon::Gem, .size = size});
    if (!rewarded)
        kit::Badge(kit::Face(button), std::to_string(DuelAvatarSelectionWindow::REFILL_PRICE), Tone::Reward);
    window.ticketButtonLabels.emplace_back(kit::Caption(button));
    return button;
}

void BuildTickets(Object& column, DuelAvatarSelectionWindow& window, Zelmor_Main& main)
{
    Object& row = kit::Row(column, 16);
    auto [pill, icon, value] = kit::Counter(row, Icon::Ticket, 200, Tone::Cream);
    // Main and the window share this one label, so a text written through either shows for both.
    main.duelRemainingText = value;
    window.duelRemainingText = value;
    main.rewardedImage = kit::IconBadge(pill, Icon::Video, Tone::Reward);
    auto [bar, fill] = kit::ProgressBar(row, {260, 40});
    (void)fill;
    // The range ends at a full set of tickets, so the bar's value is the ticket count itself and
    // needs no scaling.
    main.duelRemainingTabSlider = bar.SetRange(0, DuelTickets::FULL);
    main.duelRemainingText2 = kit::Text(column, "", TextRole::Outlined);

    // The same two buttons are built twice, side by side and stacked. The wide pair takes 640
    // before its gap, close to CONTENT_WIDTH, which is why there is a stacked pair 440 wide. Both
    // start hidden and main holds the two parents, so one of them has to be switched on, and not
    // both.
    Object& wide = kit::Row(column);
    window.rewardedButton = TicketButton(wide, window, true, {320, 108});
    window.gemButton = TicketButton(wide, window, false, {320, 108});
    main.getTicketButtons = wide;
    Object& narrow = kit::Column(column, 12).SetWidth(440);
    window.rewardedButtonPhone = TicketButton(narrow, window, true, {440, 100});
    window.gemButtonPhone = TicketButton(narrow, window, false, {440, 100});
    main.getTicketButtonsPhone = narrow;
    wide.SetActive(false);
    narrow.SetActive(false);
}

void BuildPlayButton(Object& column, DuelAvatarSelectionWindow& window, Zelmor_Main& main)
{
    // One caption for the first run, the other for a duel.
    Button& play = kit::Button(column, LocalizationKey::avatarselect_start, Tone::Primary, {.size = kit::LARGE_BUTTON});
    window.playButton = play;
    window.startText = kit::Caption(play);
    // Lies on the same face as the button's own caption, so only one of the two may be enabled at
    // a time. The start caption is the one that shows at first.
    window.duelText = kit::Text(kit::Face(play), LocalizationKey::word_duel, kit::StyleOn(Tone::Primary, 52));
    window.duelText->SetEnabled(false);
    main.startDuelButton = play.Owner();
    // Taps do nothing until the button is made interactable.
    play.SetInteractable(false);
}

// Returns the layer still visible; callers pass it to HideByCanvas. The level's label comes back
// empty through `levelText`.
Object& BuildLockedLayer(Object& page, std::string name, Label*& levelText)
{
    // Over the tab's page, and under the tab bar.
    Object& layer = kit::Layer(page, std::move(name), MenuOrder::TAB_PAGE + 1);
    kit::Wallpaper(layer);
    Object& card = kit::Card(kit::SafeArea(layer).AddChild().Pin(Anchor::CENTRE));
    kit::Art(card, Icon::Lock, 160);
    levelText = &kit::Text(card, "", TextRole::Heading);
    kit::Text(card, LocalizationKey::info_reachlevel2, TextRole::Note);
    return layer;
}

void BuildNoGemsDialog(Object& page, DuelAvatarSelectionWindow& window)
{
    auto [panel, body] = kit::Dialog(page, "NoGems", LocalizationKey::word_gems);
    kit::Art(body, Icon::Gem, 140);
    kit::Text(body, LocalizationKey::game_notenough, TextRole::Heading);
    // The OK button, the close button and the back action all just disable this canvas. The dialog
    // is not destroyed, so the window can show it again by enabling the canvas.
    Canvas& canvas = kit::HideByCanvas(panel);
    Button& ok = kit::Button(body, LocalizationKey::word_ok);
    ok.Owner().SetName("noGemsOkButton");
    ok.clicked.Subscribe(canvas, [&canvas] { canvas.SetEnabled(false); });
    kit::CloseButton(body).clicked.Subscribe(canvas, [&canvas] { canvas.SetEnabled(false); });
    kit::CloseOnBack(canvas);
    window.noGemsWarningWindow = canvas;
}
} // namespace

DuelAvatarSelectionWindow& BuildDuelScreen(const MenuParts& menu)
{
    auto [window, body] =
        kit::Window<DuelAvatarSelectionWindow>(menu.root, kit::Backdrop::Wallpaper, MenuOrder::TAB_PAGE);
    window.windowType = WindowType::DuelAvatarSelection;
    Zelmor_Main& main = menu.main;
    main.avatarSelectionWindow = window;
    window.mainPanel = menu.home.panel;
    window.progressPath = menu.map.Get<Canvas>();
    // Dereferenced right away, so main has to have its tabbed pane by now.
    window.bottomTabbedPane = *main.tabbedPane;
    window.gemPanelObject = menu.tabs.wallet;
    window.selectAvatarWindow = menu.avatarPicker;
    // The link goes both ways: the window opens the picker, and the picker knows the window it
    // serves.
    menu.avatarPicker.avatarSelectionWindow = window;

    // The wallet has the other corner.
    Button& back = kit::BackButton(body);
    back.Owner().Pin(Anchor::TOP_RIGHT, {-kit::MARGIN, -kit::MARGIN});
    // Back leaves the tab by selecting the default one; closing the window is left to the
    // deselected event at the end.
    back.clicked.Subscribe(window, [&main] { main.tabbedPane->SelectDefaultTab(); });
    window.backButton = back.Owner();

    // Leaves 20 + 96 = 116 free at the top and the tab bar's room at the bottom; the column is
    // centred in what remains.
    Object& column =
        kit::Column(body.AddChild("Content").Stretch({.top = kit::MARGIN + 96, .bottom = TAB_BAR_ROOM}), 10);
    column.Pin(Anchor::CENTRE);
    window.duelTitle = kit::Ribbon(column, LocalizationKey::menu_duelmode, Tone::Danger, {440, 96}).object;
    TextStyle title = kit::StyleOf(TextRole::Display);
    window.glinterraTitle = kit::Text(column, "Glinterra", title).Owner();
    BuildPortrait(column, window);
    BuildName(column, window);
    BuildRecord(column, window);
    // The tickets go inside the record's card, so BuildRecord has to run first, and hiding that
    // card hides them as well.
    BuildTickets(*window.duelStatsParent, window, main);
    BuildPlayButton(column, window, main);

    Label* levelText = nullptr;
    window.duelLockedWindow = kit::HideByCanvas(BuildLockedLayer(menu.root, "DuelLocked", levelText));
    main.duelLevelText = *levelText;
    Label* leaderboardLevel = nullptr;
    window.leaderBoardLockedWindow =
        kit::HideByCanvas(BuildLockedLayer(menu.root, "LeaderboardLocked", leaderboardLevel));
    // Only the duel layer's level label is handed to main. This one would stay empty, so it is
    // taken out of the card, which keeps its lock and note.
    leaderboardLevel->Owner().SetActive(false);
    BuildNoGemsDialog(menu.root, window);

    DefaultTabbedButton& tab = menu.tabs.duel;
    // `window` is a structured binding, so it is captured under a new name of its own, which also
    // works where bindings can't be captured directly.
    tab.selectedEvent.Subscribe(window, [&window = window] { window.OpenWindow(false); });
    tab.deSelectedEvent.Subscribe(window, [&window = window] { window.CloseWindow(); });
    return window;
}
} // namespace Zelmor::Glinterra
