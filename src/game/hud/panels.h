// The parts of the level screen that show the time, the level, the stars and the combo.
#pragma once

#include "engine/scene/component.h"

#include <string>
#include <vector>

class Image;
class Label;

namespace Zelmor::Glinterra
{
class TimePanel
{
public:
    /// The scene builds the panel at this scale; it grows from there to pulse and to freeze.
    static constexpr float REST_SCALE = 0.823f;

    void HideTimer() const;
    const std::string& Text() const;
    void Set(std::string_view text) const;
    /// Pulses twice.
    void Tween() const;
    Routine TimeFreeze(bool active) const;

    Handle<Object> timePanel;
    Widget<Label> timerTxt{"timerTxt"};
    /// Shown while time is frozen.
    Handle<Object> timeFreeze;
};

/// Its text is optional.
class LevelPanel
{
public:
    /// Shows the current level, whatever number it is given.
    void Set(int level) const;
    void ShowLevelText(bool show) const;

    Widget<Label> levelTxt{"levelTxt"};
};

class StarPanel
{
public:
    /// Counts stars that have arrived towards the level's total, and shows that.
    void AddStars(int stars) const;
    void Set(std::string_view text) const;
    void PlayStarAnimation() const;
    Object& GetStarIcon() const { return *starIcon; }

    Widget<Label> starCounterTxt{"starCounterTxt"};
    /// Its animator has the trigger "Collect".
    Handle<Object> starIcon;
};

class ComboCounterPanel
{
public:
    void Set(float remaining) const;
    void Set(float remaining, int combo);

    /// Optional; its fill shows the time that the combo has left.
    Handle<Image> comboCounter;
    Widget<Label> comboCounterTxt{"comboCounterTxt"};
    Handle<Image> comboIcon;
    /// From combo 1.
    std::vector<Color> comboColor;

private:
    Routine Pulse(int combo) const;

    RoutineHandle m_pulse;
};
} // namespace Zelmor::Glinterra
