// One value moving to another over game time.
#pragma once

#include "engine/motion/ease.h"
#include "engine/scene/handle.h"

#include <functional>

struct TweenState;

enum class Loop
{
    Restart,
    Yoyo,
};

/// Refers to a running tween: `icon.ScaleTo(0.9f, 0.1f).SetLoops(2, Loop::Yoyo).OnComplete(...)`. Dropping it leaves
/// the tween running. The ease is OutQuad unless another is set.
class Tween
{
public:
    static constexpr int FOREVER = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : m_state(std::move(state)) {}

    Tween SetEase(Ease ease) const;
    /// Each way of a yoyo counts as one loop.
    Tween SetLoops(int count, Loop loop) const;
    Tween SetDelay(float seconds) const;
    /// The callbacks end with the tween's target. One that uses anything shorter-lived holds a Handle to it.
    Tween OnComplete(std::function<void()> callback) const;

    bool IsRunning() const;
    /// Leaves the value where it is.
    void Kill() const;

private:
    std::weak_ptr<TweenState> m_state;
};

namespace Tweens
{
using Apply = std::function<void(float easedProgress)>;

/// A tween of anything. `begin` runs when the delay is over, reads the start value and returns what applies it.
Tween Start(Tracked& target, float seconds, std::function<Apply()> begin);

void Kill(const Tracked& target);
void KillAll();
} // namespace Tweens
