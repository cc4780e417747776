/*
 * Builds the settings dialog from the top down: four switches and the language row in a well, then
 * the support, sharing and social buttons, then the privacy button. The switches report straight
 * to Zelmor_Main, which also gets their "off" markers, while the contact buttons and their bonus
 * badges are only stored in SettingsController. The language row brings its own controller and the
 * picker that its button opens. The home screen's settings button opens the panel.
 */
#include "scenes/main/settings_screen.h"

#include "localisation/language_controller.h"
#include "meta/menu/main.h"
#include "meta/menu/settings_controller.h"
#include "scenes/kit/kit.h"
#include "scenes/main/language_picker.h"
#include "scenes/system/privacy_button.h"

namespace Zelmor::Glinterra
{
namespace
{
constexpr float SOCIAL_BUTTON = 96;

/// Returns the switch's "off" marker.
Object& AddSwitch(Object& list, std::string name, Icon icon, PhraseKey caption, Zelmor_Main& main,
                  void (Zelmor_Main::*handler)(bool))
{
    Object& row = kit::Row(list);
    kit::Medallion(row, icon);
    kit::FlexText(row, caption);
    Toggle& toggle = kit::Switch(row);
    toggle.Owner().SetName(std::move(name));
    // The handler takes the switch's state; the state to start with is not set here.
    toggle.changed.Subscribe(main, handler);
    return kit::OffMarker(toggle);
}

void AddSwitches(Object& list, Zelmor_Main& main)
{
    // Each marker must go with the handler of the same option, as the two are joined only by being
    // named together here.
    main.soundToggleOff =
        AddSwitch(list, "soundToggle", Icon::Sound, LocalizationKey::option_sound, main, &Zelmor_Main::OnSoundToggle);
    main.musicToggleOff =
        AddSwitch(list, "musicToggle", Icon::Music, LocalizationKey::option_music, main, &Zelmor_Main::OnMusicToggle);
    main.vibrationToggleOff = AddSwitch(list, "vibrationToggle", Icon::Vibration, LocalizationKey::option_vibration,
                                        main, &Zelmor_Main::OnVibrationToggle);
    main.notifToggleOff = AddSwitch(list, "notifToggle", Icon::Bell, LocalizationKey::option_notification, main,
                                    &Zelmor_Main::OnNotifToggle);
}

/// The current language's name on a button that opens the picker.
void AddLanguageRow(Object& list, const MenuParts& menu)
{
    constexpr Vec2 BUTTON_SIZE{270, 72};

    Object& row = kit::Row(list);
    kit::Medallion(row, Icon::Globe);
    kit::FlexText(row, LocalizationKey::settings_language);
    Button& button = kit::Button(row, "", Tone::Neutral, {.size = BUTTON_SIZE});
    button.Owner().SetName("currentLanguageButton");

    auto& controller = row.Add<LanguageController>();
    // The button was made with an empty caption; the controller gets that label to write the
    // language's name on.
    controller.currentLanguageText = kit::Caption(button);
    // The picker is built at once but starts inactive. It hangs from the menu's root and not from
    // this row, so the settings card's layout does not bind it.
    kit::OpenOnClick(button, BuildLanguagePicker(menu.root, controller));
}

/// The bonus for following the button, until it has been paid.
Object& AddBonus(Button& button)
{
    return kit::Badge(kit::Face(button), "+3", Tone::Reward).object.SetName("bonusIcon");
}

Button& AddSocialButton(Object& row, std::string name, Icon icon, std::string_view network)
{
    Object& column = kit::Column(row, 4);
    Button& button = kit::IconButton(column, icon, Tone::Neutral, SOCIAL_BUTTON);
    button.Owner().SetName(std::move(name));
    // The network's name is a plain string, unlike the captions with a LocalizationKey, so it
    // reads the same in each language.
    kit::Text(column, std::string(network), TextRole::Note);
    return button;
}

void AddContacts(Object& body, SettingsController& settings)
{
    Object& actions = kit::Row(body);
    settings.supportButton = kit::Button(actions, LocalizationKey::settings_support, Tone::Neutral);
    settings.supportButton->Owner().SetName("supportButton");
    settings.shareButton = kit::Button(actions, LocalizationKey::settings_share, Tone::Primary);
    settings.shareButton->Owner().SetName("shareButton");
    // Made from the field just set, so the button must be assigned before its badge. The same
    // order holds for the social buttons below.
    settings.shareBonusIcon = AddBonus(*settings.shareButton);

    kit::Text(body, LocalizationKey::settings_follow, TextRole::Heading);
    Object& networks = kit::Row(body);
    settings.facebookButton = AddSocialButton(networks, "facebookButton", Icon::Like, "Facebook");
    settings.facebookBonusIcon = AddBonus(*settings.facebookButton);
    settings.instagramButton = AddSocialButton(networks, "instagramButton", Icon::Camera, "Instagram");
    settings.instagramkBonusIcon = AddBonus(*settings.instagramButton);
    settings.twitterButton = AddSocialButton(networks, "twitterButton", Icon::Chat, "Twitter");
    settings.twitterBonusIcon = AddBonus(*settings.twitterButton);
}
} // namespace

void BuildSettingsScreen(const MenuParts& menu)
{
    auto [panel, body] = kit::Dialog(menu.root, "Settings", LocalizationKey::title_settings);
    menu.main.settingsPanel = panel;
    kit::OpenOnClick(menu.home.settingsButton, panel);
    kit::CloseOnClick(kit::CloseButton(body), panel);
    kit::LeaveBackToScene(panel);

    Object& list = kit::Well(body, 4);
    AddSwitches(list, menu.main);
    AddLanguageRow(list, menu);
    // On the menu, which stays active: a link followed just before the panel closes still pays when the player is back.
    AddContacts(body, menu.root.Add<SettingsController>());
    BuildPrivacyButton(body);
}
} // namespace Zelmor::Glinterra
