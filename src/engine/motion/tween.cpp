/*
 * Gives each tween a shared state that the runner owns and a Tween only refers to weakly, so
 * setting or killing one whose state has gone does nothing. The runner moves the running states
 * on, then drops those that have ended or lost their target. Ending a tween only raises a flag, so
 * nothing leaves the list before that sweep.
 */
#include "engine/motion/tween.h"

#include "engine/engine.h"

#include <cmath>

struct TweenState
{
    bool IsRunning() const { return !ended && target; }

    void End(const std::function<void()>& callback = {})
    {
        if (!IsRunning())
            return;
        // The flag goes up before the callback runs, so a callback that kills its own tween
        // returns above and isn't called twice.
        ended = true;
        if (callback)
            Log::Guarded("A tween's callback failed", callback);
    }

    void Advance(float deltaTime)
    {
        time += deltaTime;
        if (time < 0)
            return;
        if (!apply)
            apply = begin();

        const double cycles = duration > 0 ? time / duration : std::max(loops, 1);
        // The margin completes a tween whose added-up frame times round to just under its length.
        const bool complete = loops != Tween::FOREVER && cycles + 1e-5 >= loops;
        const auto cycle = complete ? loops - 1 : static_cast<long long>(cycles);
        const float progress = complete ? 1 : static_cast<float>(cycles - std::floor(cycles));
        // Odd cycles of a yoyo run backwards. With two loops of 0.1 seconds, a time of 0.125 gives
        // 1.25 cycles: cycle 1, progress 0.25, eased from 0.75. On completion, cycle 1 has
        // progress 1, eased from 0.
        apply(Evaluate(ease, loop == Loop::Yoyo && cycle % 2 == 1 ? 1 - progress : progress));
        if (complete)
            End(onComplete);
    }

    Handle<Tracked> target;
    float duration = 0;
    std::function<Tweens::Apply()> begin;
    Tweens::Apply apply;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    Loop loop = Loop::Restart;
    std::function<void()> onComplete;
    /// Negative during the delay.
    double time = 0;
    bool ended = false;
};

Tween Tween::SetEase(Ease ease) const
{
    if (const auto state = m_state.lock())
        state->ease = ease;
    return *this;
}

Tween Tween::SetLoops(int count, Loop loop) const
{
    if (const auto state = m_state.lock())
    {
        state->loops = count;
        state->loop = loop;
    }
    return *this;
}

Tween Tween::SetDelay(float seconds) const
{
    if (const auto state = m_state.lock())
        state->time = -seconds;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const
{
    if (const auto state = m_state.lock())
        state->onComplete = std::move(callback);
    return *this;
}

bool Tween::IsRunning() const
{
    const auto state = m_state.lock();
    return state && state->IsRunning();
}

void Tween::Kill() const
{
    if (const auto state = m_state.lock())
        state->End();
}

Tween TweenRunner::Start(Tracked& target, float seconds, std::function<Tweens::Apply()> begin)
{
    return Tween(m_tweens.emplace_back(
        std::make_shared<TweenState>(TweenState{.target = target, .duration = seconds, .begin = std::move(begin)})));
}

void TweenRunner::Advance(float deltaTime)
{
    // By index, and only those that are here now: a callback may start others.
    for (std::size_t i = 0, count = m_tweens.size(); i < count; ++i)
    {
        // Refers to the state, not to its pointer in the list, so it stays valid when a callback
        // makes the list grow.
        TweenState& tween = *m_tweens[i];
        try
        {
            if (tween.IsRunning())
                tween.Advance(deltaTime);
        }
        catch (...)
        {
            Log::CurrentException("A tween failed");
            // Ended here, so the sweep below drops it instead of letting it fail again next frame.
            tween.ended = true;
        }
    }
    std::erase_if(m_tweens, [](const auto& tween) { return !tween->IsRunning(); });
}

void TweenRunner::Kill(const Tracked* target)
{
    for (std::size_t i = 0, count = m_tweens.size(); i < count; ++i)
        if (TweenState& tween = *m_tweens[i]; !target || tween.target == target)
            tween.End();
}

Tween Tweens::Start(Tracked& target, float seconds, std::function<Apply()> begin)
{
    return Engine::Current().tweens.Start(target, seconds, std::move(begin));
}

void Tweens::Kill(const Tracked& target)
{
    Engine::Current().tweens.Kill(&target);
}

void Tweens::KillAll()
{
    Engine::Current().tweens.Kill(nullptr);
}
