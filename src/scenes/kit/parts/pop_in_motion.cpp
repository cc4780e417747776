/*
 * Scales its object from START_SCALE to 1 with an overshooting ease, restarting when enabled or
 * when the surrounding canvas is shown.
 */
#include "scenes/kit/parts/pop_in_motion.h"

#include "engine/motion/ease.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"

#include <algorithm>

namespace kit
{
namespace
{
constexpr float SECONDS = 0.24f;
constexpr float START_SCALE = 0.75f;
} // namespace

void PopInMotion::OnCreate()
{
    if (auto* canvas = Owner().FindInParents<Canvas>())
        canvas->shown.Subscribe(*this, &PopInMotion::Restart);
}

void PopInMotion::Restart()
{
    m_progress = 0;
    Owner().SetScale(START_SCALE);
}

void PopInMotion::OnLateUpdate()
{
    if (m_progress >= 1)
        return;
    // Unscaled time keeps the motion running at its own speed when game time is slowed or stopped.
    m_progress = std::min(m_progress + Time::UnscaledDelta() / SECONDS, 1.0f);
    Owner().SetScale(m_progress < 1 ? Lerp(START_SCALE, 1.0f, Evaluate(Ease::OutBack, m_progress)) : 1);
}
} // namespace kit
