#include "online/leaderboard/leaderboard_button_animation.h"

#include "online/leaderboard/shine_effect.h"

namespace Zelmor::Glinterra
{
void LeaderboardButtonAnimation::OnEnable()
{
    StopAllRoutines();
    StartRoutine(Animate());
}

Routine LeaderboardButtonAnimation::Animate()
{
    glowCanvasGroup->SetOpacity(0);
    while (true)
    {
        // From rest each time: a window that stops all tweens leaves the clock wherever it was.
        clockTransform->SetScale(1).SetRotation(0).ScaleTo(1.3f, 0.75f).SetLoops(2, Loop::Yoyo);
        co_await Seconds(0.5f);

        clockTransform->PunchRotation({.degrees = 15, .duration = 1, .vibrato = 30, .elasticity = 1});
        co_await Seconds(1);

        shineEffect->Play();
        co_await Seconds(0.8f);

        glowCanvasGroup->FadeTo(1, 0.75f);
        co_await Seconds(0.75f);

        glowCanvasGroup->FadeTo(0, 0.75f);
        co_await Seconds(3.5f);
    }
}
} // namespace Zelmor::Glinterra
