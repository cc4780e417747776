/*
 * Moves the knob towards its toggle's side at a steady speed, frame by frame.
 */
#include "scenes/kit/parts/switch_knob.h"

#include "engine/time/time.h"

#include <algorithm>

namespace kit
{
void SwitchKnob::OnLateUpdate()
{
    constexpr float SLIDE_SECONDS = 0.1f;

    const float x = Owner().Position().x;
    if (x == Target())
        return;
    const float step = 2 * m_travel * Time::UnscaledDelta() / SLIDE_SECONDS;
    // The clamp limits the move to one step and lands exactly on the target.
    Owner().SetPosition({std::clamp(Target(), x - step, x + step), 0});
}
} // namespace kit
