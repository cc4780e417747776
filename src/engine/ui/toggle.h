// A button that is on or off, alone or as one of an exclusive group.
#pragma once

#include "engine/ui/control.h"

class Toggle;

/// At most one of its toggles is on, and a tap never turns that one off.
class ToggleGroup final : public Component
{
    friend class Toggle;

    Handle<Toggle> m_selected;
};

class Toggle final : public Button
{
public:
    bool IsOn() const { return m_on; }
    /// Raises `changed` when the state changes. In a group, the one that was on goes off first.
    void SetOn(bool on);

    Handle<ToggleGroup> group;
    Event<bool> changed;

private:
    void OnClick(const Pointer& pointer) override;

    bool m_on = false;
};
