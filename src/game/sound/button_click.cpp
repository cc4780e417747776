/*
 * Plays a sound when the control on the same object is pressed. OnCreate subscribes OnPlay to the
 * control; OnPlay gets the manager through SoundManager and then either plays UISoundType or looks
 * the configured name up in a table of member functions. Names are matched exactly, so renaming an
 * entry cuts off the buttons that hold the old text.
 */
#include "game/sound/button_click.h"

#include "engine/base/log.h"
#include "engine/ui/control.h"
#include "game/sound/sound_manager.h"

namespace Zelmor::Glinterra
{
namespace
{
struct Operation
{
    std::string_view name;
    void (Zelmor_SoundManager::*play)();
};

// The type of `play` picks the overload without parameters where there are two, as with
// PlayCorrectTile. An operation that is not in this table cannot be reached by name.
constexpr Operation OPERATIONS[] = {
    {"PlayAddGem", &Zelmor_SoundManager::PlayAddGem},
    {"PlayBomb", &Zelmor_SoundManager::PlayBomb},
    {"PlayButton1", &Zelmor_SoundManager::PlayButton1},
    {"PlayButton2", &Zelmor_SoundManager::PlayButton2},
    {"PlayButton3", &Zelmor_SoundManager::PlayButton3},
    {"PlayConfetti", &Zelmor_SoundManager::PlayConfetti},
    {"PlayContinueBtn", &Zelmor_SoundManager::PlayContinueBtn},
    {"PlayCorrectTile", &Zelmor_SoundManager::PlayCorrectTile},
    {"PlayDiamond", &Zelmor_SoundManager::PlayDiamond},
    {"PlayDoubleContinueBtnAppear", &Zelmor_SoundManager::PlayDoubleContinueBtnAppear},
    {"PlayFreeze", &Zelmor_SoundManager::PlayFreeze},
    {"PlayHint", &Zelmor_SoundManager::PlayHint},
    {"PlayOpponentMatch", &Zelmor_SoundManager::PlayOpponentMatch},
    {"PlayPopupSlide", &Zelmor_SoundManager::PlayPopupSlide},
    {"PlayQuickSwish", &Zelmor_SoundManager::PlayQuickSwish},
    {"PlaySpinWheel", &Zelmor_SoundManager::PlaySpinWheel},
    {"PlayStarsGoingUp", &Zelmor_SoundManager::PlayStarsGoingUp},
    {"PlayTapTile", &Zelmor_SoundManager::PlayTapTile},
    {"PlayTitleSfx", &Zelmor_SoundManager::PlayTitleSfx},
    {"PlayWrongTile", &Zelmor_SoundManager::PlayWrongTile},
    {"StopTileSound", &Zelmor_SoundManager::StopTileSound},
    {"StopUISound", &Zelmor_SoundManager::StopUISound},
};
} // namespace

void Zelmor_ButtonClick::OnCreate()
{
    // Without a Control nothing is subscribed, and OnPlay runs only when it is called directly.
    if (auto* control = Owner().Find<Control>())
        control->pressed.Subscribe(*this, &Zelmor_ButtonClick::OnPlay);
}

Handle<Zelmor_SoundManager> Zelmor_ButtonClick::SoundManager()
{
    // An empty handle is looked up again at each call, so a manager that turns up later is still
    // found.
    if (!m_soundManager)
        m_soundManager = Zelmor_SoundManager::Instance();
    return m_soundManager;
}

void Zelmor_ButtonClick::OnPlay()
{
    const auto manager = SoundManager();
    if (!manager)
        return;
    // A name takes precedence: UISoundType counts only while the name is empty.
    if (onClickSoundFuncName.empty())
    {
        manager->PlayUISound(UISoundType);
        return;
    }

    for (const auto& [name, play] : OPERATIONS)
    {
        if (name == onClickSoundFuncName)
        {
            (*manager.*play)();
            return;
        }
    }
    Log::Error("The button \"{}\" names an unknown sound operation: {}", Owner().Name(), onClickSoundFuncName);
}
} // namespace Zelmor::Glinterra
