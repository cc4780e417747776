/*
 * Evaluate maps a progress onto a curve by a formula, with both ends pinned, so that no formula
 * has to meet 0 or 1 exactly. SmoothDamp instead steps a value towards its target, and the
 * velocity is all that it carries between calls.
 */
#include "engine/motion/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
constexpr float PI = std::numbers::pi_v<float>;

// Pulls back by a tenth before it sets off.
float InBack(float t)
{
    constexpr float OVERSHOOT = 1.70158f;
    return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
}

// A ball that is dropped and bounces three times, each time half as long.
float OutBounce(float t)
{
    const float time = t * 2.75f;
    // A parabola that is 1 at its ends and lowest at `peak`. The second spans the times 1 to 2 and
    // dips to 1 - 0.25 = 0.75 at 1.5.
    const auto arc = [time](float peak, float halfWidth) {
        return 1 - halfWidth * halfWidth + (time - peak) * (time - peak);
    };
    if (time < 1)
        return arc(0, 1);
    if (time < 2)
        return arc(1.5f, 0.5f);
    return time < 2.5f ? arc(2.25f, 0.25f) : arc(2.625f, 0.125f);
}
} // namespace

float Evaluate(Ease ease, float progress)
{
    if (progress <= 0 || progress >= 1)
        return std::clamp(progress, 0.0f, 1.0f);
    const float left = 1 - progress;
    switch (ease)
    {
    case Ease::Linear: return progress;
    case Ease::InQuad: return progress * progress;
    // Runs InQuad backwards from the end: at 0.25, 0.75 is left, which gives 1 - 0.5625 = 0.4375.
    case Ease::OutQuad: return 1 - left * left;
    case Ease::OutCubic: return 1 - left * left * left;
    case Ease::OutQuint: return 1 - left * left * left * left * left;
    // Comes to about 0.999 near the end; the check above supplies the exact 1.
    case Ease::OutExpo: return 1 - std::exp2(-10 * progress);
    case Ease::InOutSine: return (1 - std::cos(PI * progress)) / 2;
    case Ease::OutBack: return 1 - InBack(left);
    case Ease::OutElastic: return 1 - std::exp2(-10 * progress) * std::cos(2 * PI * progress / 0.3f);
    case Ease::OutBounce: return OutBounce(progress);
    }
    return progress;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime)
{
    const float frequency = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-frequency * deltaTime);
    const float offset = current - target;
    // The spring's exact solution over the step, not an approximation, so long frames don't make
    // it swing out.
    const float travel = (velocity + frequency * offset) * deltaTime;
    const float newOffset = (offset + travel) * decay;
    // A change of sign means that it passed the target, where it then stops.
    const bool overshot = offset * newOffset < 0;
    velocity = overshot ? 0 : (velocity - frequency * travel) * decay;
    return overshot ? target : target + newOffset;
}
