/*
 * Waits for a delay, moves its object to a target, destroys it and then runs the caller's action.
 * Outside the tutorial, Collect picks one of two routines: the flight, or in a duel a plain
 * disappearance.
 */
#include "game/board/star.h"

#include "engine/base/random.h"
#include "engine/time/time.h"
#include "game/hud/ui_manager.h"
#include "game/state/data.h"

namespace Zelmor::Glinterra
{
namespace
{
constexpr float TUTORIAL_LIFETIME = 0.75f;
} // namespace

void Zelmor_Star::Collect(Action action, float delay)
{
    if (Data::IsTutorial())
    {
        // Without a worth StarsCarried returns 0, which matches the action that is dropped here.
        worth = nullptr;
        Owner().DestroyAfter(TUTORIAL_LIFETIME);
        return;
    }

    if (!target)
        target = Data::UiManager->starPanel.GetStarIcon();
    // Start and end are read once, now, so the flight doesn't follow a target that moves later.
    if (Data::IsDuel())
        StartRoutine(Disappear(delay, std::move(action)));
    else
        StartRoutine(Move(Owner().GlobalPosition(), target->GlobalPosition(), std::move(action), delay));
}

int Zelmor_Star::StarsCarried() const
{
    return worth && !Owner().IsDoomed() ? worth() : 0;
}

void Zelmor_Star::RandomizeSpeed(float min, float max)
{
    speed = Random::Shared().Range(min, max);
}

Routine Zelmor_Star::Move(Vec2 start, Vec2 end, Action action, float delay)
{
    co_await Seconds(delay);
    // Progress is a fraction of the way, so the duration doesn't depend on the distance: a speed
    // of 2 takes half a second.
    float progress = speed * Time::Delta();
    while (progress < 1)
    {
        Owner().SetGlobalPosition(Lerp(start, end, progress));
        co_await NextFrame();
        progress += speed * Time::Delta();
    }
    Owner().SetGlobalPosition(end);
    // Destroyed before the action runs, so StarsCarried already gives 0 when the action adds the
    // stars, and they aren't counted twice.
    Owner().Destroy();
    action();
}

Routine Zelmor_Star::Disappear(float delay, Action action)
{
    co_await Seconds(delay);
    Owner().Destroy();
    action();
}
} // namespace Zelmor::Glinterra
