/*
 * Shows and stores the menu's four on/off settings. InitSettings sends the stored values through
 * the same handlers that take a new value, so both cases update the toggle, save and, for sound
 * and music, refresh the sound manager.
 */
#include "meta/menu/main.h"

#include "engine/ui/toggle.h"
#include "game/sound/sound_manager.h"
#include "game/state/data.h"

namespace Zelmor::Glinterra
{
using namespace Data::ConstStrings;

namespace
{
void ApplySwitch(Object& offMarker, std::string_view key, bool value)
{
    // The marker stands for "off", so it is active exactly when the value is false. The toggle
    // itself sits on the marker's parent.
    offMarker.SetActive(!value);
    offMarker.Parent()->Get<Toggle>().SetOn(value);
    Data::Save(key, value ? 1 : 0);
}
} // namespace

void Zelmor_Main::InitSettings()
{
    OnSoundToggle(Data::IsSoundOn());
    OnMusicToggle(Data::IsMusicOn());
    OnVibrationToggle(Data::IsVibrationOn());
    OnNotifToggle(Data::IsNotifOn());
    if (achievementButton)
        achievementButton->Owner().SetActive(true);
}

void Zelmor_Main::OnSoundToggle(bool value)
{
    ApplySwitch(*soundToggleOff, SOUND, value);
    Zelmor_SoundManager::Instance()->InitSoundSettings();
}

void Zelmor_Main::OnMusicToggle(bool value)
{
    ApplySwitch(*musicToggleOff, MUSIC, value);
    Zelmor_SoundManager::Instance()->InitSoundSettings();
}

void Zelmor_Main::OnVibrationToggle(bool value)
{
    ApplySwitch(*vibrationToggleOff, VIBRATION, value);
}

void Zelmor_Main::OnNotifToggle(bool value)
{
    ApplySwitch(*notifToggleOff, NOTIF, value);
}
} // namespace Zelmor::Glinterra
