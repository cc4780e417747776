#include "scenes/main/settings_screen.h"

#include "localisation/language_controller.h"
#include "meta/menu/main.h"
#include "scenes/kit/kit.h"
#include "scenes/main/language_picker.h"

namespace Zelmor::Glinterra
{
namespace
{
/// Returns the switch's "off" marker.
Object& AddSwitch(Object& list, std::string name, Icon icon, PhraseKey caption, Zelmor_Main& main,
                  void (Zelmor_Main::*handler)(bool))
{
    Object& row = kit::Row(list);
    kit::Medallion(row, icon);
    kit::FlexText(row, caption);
    Toggle& toggle = kit::Switch(row);
    toggle.Owner().SetName(std::move(name));
    toggle.changed.Subscribe(main, handler);
    return kit::OffMarker(toggle);
}

void AddSwitches(Object& body, Zelmor_Main& main)
{
    Object& list = kit::Well(body, 4);
    main.soundToggleOff =
        AddSwitch(list, "soundToggle", Icon::Sound, LocalizationKey::option_sound, main, &Zelmor_Main::OnSoundToggle);
    main.musicToggleOff =
        AddSwitch(list, "musicToggle", Icon::Music, LocalizationKey::option_music, main, &Zelmor_Main::OnMusicToggle);
    main.vibrationToggleOff = AddSwitch(list, "vibrationToggle", Icon::Vibration, LocalizationKey::option_vibration,
                                        main, &Zelmor_Main::OnVibrationToggle);
    main.notifToggleOff = AddSwitch(list, "notifToggle", Icon::Bell, LocalizationKey::option_notification, main,
                                    &Zelmor_Main::OnNotifToggle);
}

void AddLanguageButton(Object& body, Object& root)
{
    Button& language = kit::Button(body, "", Tone::Neutral, {.icon = Icon::Globe});
    auto& controller = language.Owner().SetName("currentLanguageButton").Add<LanguageController>();
    controller.currentLanguageText = kit::Caption(language);
    kit::OpenOnClick(language, BuildLanguagePicker(root, controller));
}
} // namespace

void BuildSettingsScreen(const MenuParts& menu)
{
    auto [panel, body] = kit::Dialog(menu.root, "Settings", LocalizationKey::title_settings);
    menu.main.settingsPanel = panel;
    kit::OpenOnClick(menu.home.settingsButton, panel);
    kit::CloseOnClick(kit::CloseButton(body), panel);
    AddSwitches(body, menu.main);
    AddLanguageButton(body, menu.root);
}
} // namespace Zelmor::Glinterra
