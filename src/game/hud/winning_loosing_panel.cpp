/*
 * Turns reward counts into text and a slider value, and ties the cursor panel to its counting
 * sound.
 */
#include "game/hud/winning_loosing_panel.h"

#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/sound/sound_manager.h"
#include "game/state/data.h"
#include "localisation/localization_key.h"
#include "localisation/localizator.h"

#include <fmt/core.h>

namespace Zelmor::Glinterra
{
void WinningLoosingPanel::ShowCursorPanel(bool show) const
{
    Zelmor_SoundManager& sounds = *Zelmor_SoundManager::Instance();
    if (show)
    {
        sounds.PlayUISound(UISounds::LEVELEND_CRYSTALCOUNTER_START);
        sounds.PlayUISoundLooped(UISounds::LEVELEND_CRYSTALCOUNTER_LOOP);
    }
    else
    {
        // The loop started above has no other end in this class, so each show needs a later hide.
        sounds.StopUISound();
    }
    cursorPanel->SetActive(show);
}

void WinningLoosingPanel::CollectGem(int value) const
{
    Localizator::Show(*collectedGemtTxt, LocalizationKey::levelend_earngems, LocalizationParameter::levelend_earngems_n,
                      value);
}

void WinningLoosingPanel::CollecStar(int value) const
{
    if (Data::IsTutorial())
        return;
    collectedStarTxt->SetText(fmt::format("{}/{}", value, Data::ConstStrings::MAX_STAR_REWARD));
    // The slider gets the plain star count, not a share of MAX_STAR_REWARD, so its range has to be
    // in stars.
    starProgress->SetValue(static_cast<float>(value));
}
} // namespace Zelmor::Glinterra
