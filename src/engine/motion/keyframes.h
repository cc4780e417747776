// A value over time, as animators and skeletons store it.
#pragma once

#include "engine/motion/ease.h"

#include <vector>

enum class Channel
{
    X,
    Y,
    Scale,
    ScaleX,
    ScaleY,
    Rotation,
    Opacity,
};

struct Keyframe
{
    float time = 0;
    float value = 0;
    /// The curve on which the value arrives here from the key before.
    Ease ease = Ease::InOutSine;
};

/// The keys are in order of time and not empty. Before the first and after the last, the value stands.
float Sample(const std::vector<Keyframe>& keys, float time);
