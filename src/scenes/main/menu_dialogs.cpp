/*
 * Builds two dialogs on the menu's root and stores their panels in Zelmor_Main, since nothing here
 * opens them. The exit dialog's answers quit through Zelmor_Main or close the panel; the other
 * dialog leads the player on to the customization panel.
 */
#include "scenes/main/menu_dialogs.h"

#include "engine/motion/curve_tween.h"
#include "meta/menu/main.h"
#include "scenes/kit/kit.h"

namespace Zelmor::Glinterra
{
void BuildExitDialog(const MenuParts& menu)
{
    auto [panel, body] = kit::Dialog(menu.root, "ExitPanel", "Glinterra");
    menu.main.exitPanel = panel;
    kit::Art(body, Picture::Emoji("👋"), 150);
    kit::Text(body, LocalizationKey::info_quitgame, TextRole::Heading);

    Object& buttons = kit::Row(body);
    Button& quit = kit::Button(buttons, LocalizationKey::word_yes, Tone::Danger);
    quit.Owner().SetName("quitButton");
    quit.clicked.Subscribe(menu.main, &Zelmor_Main::OnQuit);
    Button& stay = kit::Button(buttons, LocalizationKey::word_no);
    stay.Owner().SetName("stayButton");
    kit::CloseOnClick(stay, panel);
}

void BuildTooFewSetsDialog(const MenuParts& menu)
{
    auto [panel, body] =
        kit::Dialog(menu.root, "TooFewSets", LocalizationKey::tab_tiles, {.entrance = kit::Entrance::None});
    menu.main.customMessagePanel = panel;
    kit::CloseOnClick(kit::CloseButton(body), panel);
    kit::CloseOnBack(panel);

    // The dialog was told to have no entrance, so this tween on its card does the growing. The
    // card is found by the name "board".
    auto& growth = panel.FindChild("board")->Add<ScaleTween>();
    growth.to = {1, 1, 1};
    growth.curve = Ease::OutBack;

    kit::Art(body, Icon::Brush, 150);
    kit::Text(body, LocalizationKey::info_choosetiles, TextRole::Heading);
    Button& choose = kit::Button(body, LocalizationKey::title_customize, Tone::Primary, {.size = kit::LARGE_BUTTON});
    choose.Owner().SetName("chooseSetsButton");
    // One click does both: this dialog closes and the customization panel opens.
    kit::CloseOnClick(choose, panel);
    choose.clicked.Subscribe(menu.main, &Zelmor_Main::OpenCustomizationPanel);
}
} // namespace Zelmor::Glinterra
