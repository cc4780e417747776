// The curves that tweens and keyframes follow.
#pragma once

enum class Ease
{
    Linear,
    InQuad,
    OutQuad,
    OutCubic,
    OutQuint,
    OutExpo,
    InOutSine,
    OutBack,
    OutElastic,
    OutBounce,
};

/// Maps progress from 0 to 1 onto the curve, which starts at 0, ends at 1 and may overshoot in between.
float Evaluate(Ease ease, float progress);

/// Moves towards a target like a critically damped spring, carrying `velocity` from call to call.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
