#include "meta/menu/default_tabbed_button.h"
#include "meta/menu/main.h"
#include "meta/menu/tabbed_pane.h"
#include "online/duel/duel_tutorial_manager.h"
#include "online/duel/duel_unlocked_popup_window.h"
#include "scenes/kit/kit.h"
#include "scenes/main/duel_screen.h"

namespace Zelmor::Glinterra
{
namespace
{
constexpr float HAND_SIZE = 130;

/// Points down at the duel tab, from above it. It lies on the tab, so that it follows the bar's layout.
Object& HandOverDuelTab(Object& parent)
{
    // Turned over, the finger points down.
    Object& hand = kit::Art(parent, Icon::Hand, HAND_SIZE).Owner();
    hand.Pin(Anchor::TOP, {0, 6}).SetPivot(kit::HAND_TIP).SetRotation(180);
    kit::Bob(hand, 16);
    return hand;
}

void BuildUnlockedPopup(const MenuParts& menu, DuelTutorialManager& tutorial)
{
    auto [popup, body] = kit::Popup<DuelUnlockedPopupWindow>(menu.root, LocalizationKey::duel_unlocked);
    popup.popupWindowType = PopupWindowType::DuelUnlocked;
    popup.tutorialManager = tutorial;
    menu.main.duelUnlockedWindow = *popup.canvas;

    Object& crest = kit::Crest(body);
    kit::Art(crest, Icon::Duel, 170);
    kit::Text(body, LocalizationKey::duel_infolines, TextRole::Heading);
    kit::Text(body, LocalizationKey::duel_infotrophy, TextRole::Body);
    popup.okButton = kit::Button(body, LocalizationKey::word_ok, Tone::Primary, {.size = kit::LARGE_BUTTON});
    popup.popupCloseButton = kit::CloseButton(body);
}

/// A card that explains, then a bubble and a hand at the duel tab, which the player taps to go on.
void BuildGuidedWalk(const MenuParts& menu, DuelTutorialManager& tutorial)
{
    Object& welcome = kit::Layer(menu.root, "DuelWalkWelcome", kit::Order::EFFECTS);
    welcome.SetActive(false);
    kit::Dimmer(welcome);
    Object& card = kit::Card(kit::SafeArea(welcome).AddChild().Pin(Anchor::CENTRE));
    kit::Ribbon(card, LocalizationKey::duel_unlocked, Tone::Danger, {560, 110});
    kit::Art(card, Icon::Duel, 150);
    kit::Text(card, LocalizationKey::duel_infolines, TextRole::Heading);
    Button& next = kit::Button(card, LocalizationKey::word_next, Tone::Primary);
    next.Owner().SetName("duelWalkNextButton");

    Object& point = menu.tabs.duel.Owner().AddChild("DuelWalkPoint").Stretch();
    point.SetActive(false);
    auto [bubble, body, tail] = kit::Bubble(point, 420, kit::Tail::Down);
    bubble.Pin(Anchor::TOP, {-150, 260}).SetPivot(Anchor::BOTTOM);
    tail.SetPosition({150, tail.Position().y});
    kit::Text(body, LocalizationKey::duel_taphere, TextRole::Heading);
    HandOverDuelTab(point);

    tutorial.tutorialObjects = {welcome, point};
    tutorial.tutorialButtons = {next};
    // The last step ends when the player does what it asks.
    menu.tabs.duel.selectedEvent.Subscribe(point, [&point] { point.SetActive(false); });
}
} // namespace

void BuildDuelIntroductions(const MenuParts& menu)
{
    auto& tutorial = menu.root.AddChild("DuelTutorialManager").Add<DuelTutorialManager>();
    menu.main.tutorialManager = tutorial;
    menu.main.tabbedPane->tutorialManager = tutorial;

    tutorial.handNoForce = HandOverDuelTab(menu.tabs.duel.Owner());
    tutorial.handNoForce->SetActive(false);

    BuildUnlockedPopup(menu, tutorial);
    BuildGuidedWalk(menu, tutorial);
}
} // namespace Zelmor::Glinterra
