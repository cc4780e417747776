/*
 * Draws the time, level, star and combo displays of the level screen. The panels hold little
 * state: the star total and the combo live in Data, where the game manager reads and changes them
 * too. Zelmor_GameManager pushes time and combo values in as its timers run, and the panels turn
 * them into text, fill, colour and scale animations. Longer animations are routines, and a new
 * combo pulse stops the one before it.
 */
#include "game/hud/panels.h"

#include "core/tweener.h"
#include "engine/motion/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/controller/game_manager.h"
#include "game/hud/ui_manager.h"
#include "game/state/data.h"
#include "localisation/localization_key.h"
#include "localisation/localization_manager.h"

#include <algorithm>

namespace Zelmor::Glinterra
{
namespace
{
constexpr float TIME_PULSE_DURATION = 0.25f;
constexpr int TIME_PULSE_LOOPS = 4;
constexpr float FROZEN_SCALE = 0.9f;
constexpr float FREEZE_DURATION = 0.2f;
constexpr float COMBO_PULSE_DURATION = 0.15f;
constexpr float COMBO_GROWTH = 0.1f;

void PlayScale(Object& object, float from, float to, float seconds)
{
    Tweener(seconds, {from, from, from}, {to, to, to}).Play(object, Tweener::TweenerType::SCALE);
}
} // namespace

void TimePanel::HideTimer() const
{
    timePanel->SetActive(false);
}

const std::string& TimePanel::Text() const
{
    return timerTxt->Text();
}

void TimePanel::Set(std::string_view text) const
{
    timerTxt->SetText(text);
}

void TimePanel::Tween() const
{
    // The panel swells from its rest scale of 0.823 to 1 and back; four yoyo loops make two such
    // swells.
    timePanel->ScaleTo(1, TIME_PULSE_DURATION).SetLoops(TIME_PULSE_LOOPS, Loop::Yoyo);
}

Routine TimePanel::TimeFreeze(bool active) const
{
    timeFreeze->SetActive(active);
    // A pulse still running would fight over the same scale. The start scale is given outright
    // below, so it doesn't matter where the pulse was cut off.
    timePanel->KillTweens();
    const float from = active ? 1 : FROZEN_SCALE;
    const float to = active ? FROZEN_SCALE : REST_SCALE;
    PlayScale(*timePanel, from, to, FREEZE_DURATION);
    co_await Seconds(FREEZE_DURATION);
    if (active)
        PlayScale(*timePanel, from, to, FREEZE_DURATION);
}

void LevelPanel::Set(int /*level*/) const
{
    if (!levelTxt)
        return;
    std::string text = LocalizationManager::GetTranslation(LocalizationKey::menu_level,
                                                           LocalizationParameter::menu_level_n, Data::CurrentLevel());
    // The text is shown without spaces: "Level 12" would become "Level12".
    std::erase(text, ' ');
    levelTxt->SetText(text);
}

void LevelPanel::ShowLevelText(bool show) const
{
    if (levelTxt)
        levelTxt->SetEnabled(show);
}

void StarPanel::AddStars(int stars) const
{
    // CommitLevelStars stores the level's stars from this same total, so it must change by exactly
    // what has landed.
    Data::CollectedStar += stars;
    Set(std::to_string(Data::CollectedStar));
    PlayStarAnimation();
}

void StarPanel::Set(std::string_view text) const
{
    starCounterTxt->SetText(text);
}

void StarPanel::PlayStarAnimation() const
{
    starIcon->Get<Animator>().SetTrigger("Collect");
}

void ComboCounterPanel::Set(float remaining) const
{
    // The full time is that of the current combo, so Data::CurrentCombo must be set before this is
    // called. At combo 2 with 1 second left the fill is 1 / 2 = 0.5. The last countdown step can
    // go below zero, hence the max.
    if (comboCounter)
        comboCounter->SetFill(std::max(remaining, 0.0f) / Zelmor_GameManager::GetComboTimer());
}

void ComboCounterPanel::Set(float remaining, int combo)
{
    Set(remaining);
    comboCounterTxt->SetText("x" + std::to_string(combo));
    // Combo 0, or one without a colour, changes the text but leaves the icon's tint and any
    // running pulse alone.
    if (combo < 1 || combo > std::ssize(comboColor))
        return;

    comboIcon->SetTint(comboColor[combo - 1]);
    m_pulse.Stop();
    m_pulse = Data::UiManager->StartRoutine(Pulse(combo));
}

// Always from the rest scale, or pulses that overlap would grow the text for good.
Routine ComboCounterPanel::Pulse(int combo) const
{
    // Higher combos swell further: combo 3 grows the text to 1.3.
    const float grown = 1 + static_cast<float>(combo) * COMBO_GROWTH;
    PlayScale(comboCounterTxt->Owner(), 1, grown, COMBO_PULSE_DURATION);
    co_await Seconds(COMBO_PULSE_DURATION);
    PlayScale(comboCounterTxt->Owner(), grown, 1, COMBO_PULSE_DURATION);
}
} // namespace Zelmor::Glinterra
