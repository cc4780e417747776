/*
 * Switches a button on and off; in a group a tap only switches on, and the previous selection goes
 * off first.
 */
#include "engine/ui/toggle.h"

void Toggle::SetOn(bool on)
{
    if (on == m_on)
        return;
    // A toggle that was switched off by code is still the group's selection, so it may find itself
    // here.
    if (on && group)
        if (const auto previous = std::exchange(group->m_selected, *this); previous && previous != this)
            previous->SetOn(false);
    m_on = on;
    changed.Raise(on);
}

void Toggle::OnClick(const Pointer& pointer)
{
    SetOn(group || !m_on);
    Button::OnClick(pointer);
}
