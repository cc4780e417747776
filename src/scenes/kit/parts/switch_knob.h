// Slides a switch's knob to the side that its toggle is on.
#pragma once

#include "engine/ui/toggle.h"

namespace kit
{
class SwitchKnob final : public Component
{
public:
    /// `travel` is the way from the middle to either end.
    SwitchKnob(Toggle& toggle, float travel) : m_toggle(toggle), m_travel(travel) {}

private:
    void OnEnable() override { Owner().SetPosition({Target(), 0}); }
    void OnLateUpdate() override;
    float Target() const { return m_toggle->IsOn() ? m_travel : -m_travel; }

    Handle<Toggle> m_toggle;
    float m_travel;
};
} // namespace kit
