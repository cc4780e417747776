/*
 * Builds the home screen: the play button above the tab bar and a column of shortcuts in each
 * upper corner. Play and achievements are connected to main here, and the how-to button is only
 * stored there. Settings, customization and spin are returned in HomeParts for other builders to
 * subscribe to.
 */
#include "scenes/main/home_screen.h"

#include "meta/menu/main.h"
#include "scenes/kit/kit.h"

namespace Zelmor::Glinterra
{
namespace
{
constexpr float SHORTCUT_SIZE = 92;

// Offsets count upwards and to the right, so a column in a top corner needs a negative y, and one
// on the right a negative x too.
Object& ShortcutColumn(Object& panel, Vec2 corner, Vec2 offset)
{
    return kit::Column(panel, 16).SetWidth(SHORTCUT_SIZE).Pin(corner, offset);
}

Button& Shortcut(Object& column, std::string name, Icon icon, Tone tone)
{
    Button& button = kit::IconButton(column, icon, tone, SHORTCUT_SIZE);
    button.Owner().SetName(std::move(name));
    return button;
}

void AddPlayButton(Object& panel, Zelmor_Main& main)
{
    Button& play = kit::Button(panel, "", Tone::Primary, {.size = kit::LARGE_BUTTON});
    play.Owner().SetName("playButton").Pin(Anchor::BOTTOM, {0, TAB_BAR_ROOM + kit::MARGIN});
    play.clicked.Subscribe(main, &Zelmor_Main::OnPlay);
    // The caption is empty until main writes to it.
    main.playButtonText = kit::Caption(play);

    // Sits at the top edge of the button and is hidden until main shows it for a hard level.
    Object& badge = kit::Row(kit::Face(play), 0).Pin(Anchor::TOP, {0, 42}).SetActive(false);
    kit::Art(badge, Icon::Flame, 56);
    kit::Tag(badge, LocalizationKey::word_hard);
    main.hardLevelUI = badge;
}
} // namespace

HomeParts BuildHomeScreen(Object& parent, Zelmor_Main& main)
{
    constexpr float WALLET_ROOM = 108;

    Object& panel = kit::Screen(parent, "Home", MenuOrder::HOME);
    AddPlayButton(panel, main);

    // Starts 20 + 108 = 128 below the top to clear the wallet; the right column needs only the
    // margin.
    Object& left = ShortcutColumn(panel, Anchor::TOP_LEFT, {kit::MARGIN, -kit::MARGIN - WALLET_ROOM});
    main.achievementButton = Shortcut(left, "achievementButton", Icon::Medal, Tone::Neutral);
    main.achievementButton->clicked.Subscribe(main, &Zelmor_Main::OnAchievementButton);
    main.howToButton = Shortcut(left, "howToButton", Icon::Help, Tone::Neutral);

    Object& right = ShortcutColumn(panel, Anchor::TOP_RIGHT, {-kit::MARGIN, -kit::MARGIN});
    Button& settings = Shortcut(right, "settingsButton", Icon::Settings, Tone::Neutral);
    Button& customization = Shortcut(right, "customizationButton", Icon::Brush, Tone::Neutral);
    Button& spin = Shortcut(right, "spinButton", Icon::Wheel, Tone::Booster);
    // Filled by position: the three buttons share a type, so a swapped pair would still compile.
    return {panel, settings, customization, spin};
}
} // namespace Zelmor::Glinterra
