// Gives the button or toggle on its object a sound, heard the moment it is pressed.
#pragma once

#include "engine/scene/component.h"
#include "game/sound/ui_sounds.h"

namespace Zelmor::Glinterra
{
class Zelmor_SoundManager;

class Zelmor_ButtonClick final : public Component
{
public:
    /// Silent when there is no sound manager.
    void OnPlay();

    Handle<Zelmor_SoundManager> SoundManager();

    /// An operation of the sound manager that takes no arguments, such as "PlayButton2"; empty for UISoundType.
    std::string onClickSoundFuncName;
    UISounds UISoundType = UISounds::CLICK_GENERIC;

private:
    void OnCreate() override;

    Handle<Zelmor_SoundManager> m_soundManager;
};
} // namespace Zelmor::Glinterra
