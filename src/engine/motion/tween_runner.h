// Advances the running tweens.
#pragma once

#include "engine/motion/tween.h"

#include <vector>

class TweenRunner
{
public:
    Tween Start(Tracked& target, float seconds, std::function<Tweens::Apply()> begin);
    void Advance(float deltaTime);
    /// The target's tweens, or all for null.
    void Kill(const Tracked* target);

private:
    std::vector<std::shared_ptr<TweenState>> m_tweens;
};
