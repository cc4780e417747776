/*
 * Builds coroutines that wait, repeat or interpolate by adding up a time step once per pass, and
 * starts them on a component. The waits in seconds and the periodic runs all rest on
 * RunInEveryUpdateForAWhileSequence, which does the counting and tests the interrupt. The builders
 * take their callbacks by value, so that a suspended routine owns them after its caller has
 * returned. StartSequence picks the component that runs the routine: the given owner, or else the
 * shared host.
 */
#include "core/sequences/sequence_scheduler.h"

#include "engine/application.h"
#include "engine/base/log.h"
#include "engine/scene/scenes.h"

namespace Zelmorworks::Utilities
{
namespace
{
// An empty condition counts as one that never holds.
bool Holds(const SequenceScheduler::Condition& condition)
{
    return condition && condition();
}

void Run(const SequenceScheduler::Action& action)
{
    if (action)
        action();
}

float SecondsOf(const TimeHelper::TimeStep& timeStep)
{
    // The first call fetches the clock, the second reads it.
    return timeStep ? timeStep() : TimeHelper::DeltaTimeFunc()();
}
} // namespace

const Handle<SequenceScheduler>& SequenceScheduler::Instance()
{
    // Registered here, since the creation step waits while a scene is being built.
    if (!s_instance && Application::IsRunning())
        s_instance = Scenes::Root().AddChild("SequenceScheduler").Add<SequenceScheduler>();
    return s_instance;
}

void SequenceScheduler::OnCreate()
{
    // Instance() may have registered this very object already, so only a different one counts as a
    // duplicate.
    if (s_instance && s_instance != this)
        Owner().Destroy();
    else
        s_instance = this;
}

Routine SequenceScheduler::RunDelayedSequence(float delayInSeconds, Action action, Condition interruptCondition,
                                              TimeStep deltaTimeFunction)
{
    Routine delay = WaitForSecondsSequence(delayInSeconds, std::move(deltaTimeFunction), std::move(interruptCondition));
    // An interrupt merely ends this wait early, and control still comes to the action.
    co_await delay;
    Run(action);
}

Routine SequenceScheduler::RunDelayedInFramesSequence(Action action, int delayInFrames)
{
    // A delay of zero or less waits for no frame, and the action runs at once.
    co_await WaitForFramesSequence(delayInFrames);
    Run(action);
}

Routine SequenceScheduler::LerpSequence(std::function<void(float)> lerpAction, Action completedAction,
                                        Condition interruptCondition, TimeStep deltaTimeFunction,
                                        float durationInSeconds, bool useFixedUpdate)
{
    if (!lerpAction)
    {
        Log::Error("LerpSequence --> lerpAction cannot be null!");
        co_return;
    }
    // A step passed by the caller wins over the fixed one, even when waiting for fixed steps.
    if (!deltaTimeFunction && useFixedUpdate)
        deltaTimeFunction = TimeHelper::FixedDeltaTimeFunc();

    const Wait nextStep = useFixedUpdate ? FixedStep() : NextFrame();
    float progress = 0;
    // A duration of zero or less skips the loop, which also avoids the division, and passes only
    // 1. With a duration of 1 and steps of 0.4 the action gets 0, 0.4, 0.8 and then 1; the
    // overshoot to 1.2 is never passed on.
    while (durationInSeconds > 0 && progress < 1)
    {
        if (Holds(interruptCondition))
        {
            // The value stays where the last pass left it, as the final 1 is not sent.
            Run(completedAction);
            co_return;
        }
        lerpAction(progress);
        progress += SecondsOf(deltaTimeFunction) / durationInSeconds;
        co_await nextStep;
    }
    lerpAction(1);
    Run(completedAction);
}

Routine SequenceScheduler::WaitForSecondsSequence(float duration, TimeStep deltaTimeFunction,
                                                  Condition interruptCondition)
{
    // The interrupt and the time step change places here: the two functions take them in opposite
    // order.
    return RunInEveryUpdateForAWhileSequence(duration, {}, {}, std::move(interruptCondition),
                                             std::move(deltaTimeFunction));
}

Routine SequenceScheduler::WaitForFramesSequence(int delayInFrames)
{
    for (int frame = 0; frame < delayInFrames; ++frame)
        co_await NextFrame();
}

Routine SequenceScheduler::RunInEveryUpdateForAWhileSequence(float duration, Action actionToRepeat,
                                                             Action completedAction, Condition interruptCondition,
                                                             TimeStep deltaTimeFunction)
{
    float elapsed = 0;
    // The test comes last, so even a zero duration runs one pass and waits one frame. With a
    // duration of 1 and steps of 0.4 the action runs three times, and the completed action follows
    // the third wait.
    do
    {
        elapsed += SecondsOf(deltaTimeFunction);
        if (Holds(interruptCondition))
            co_return;
        Run(actionToRepeat);
        co_await NextFrame();
    } while (elapsed < duration);
    Run(completedAction);
}

Routine SequenceScheduler::RunPeriodicallyForAWhileSequence(float duration, float period, Action actionToRepeat,
                                                            float firstTimeDelay, Action completedAction,
                                                            Condition interruptCondition, TimeStep deltaTimeFunction)
{
    if (firstTimeDelay > 0)
    {
        Routine delay = WaitForSecondsSequence(firstTimeDelay, deltaTimeFunction, interruptCondition);
        co_await delay;
    }

    float total = 0;
    // The period counts its own time with the same function, which is therefore called twice in a
    // frame. It must report the frame's time and not advance a state of its own.
    const Action tick = [&] { total += SecondsOf(deltaTimeFunction); };
    // Also cuts the last period short once the whole duration is used up: with a duration of 0.5,
    // a period of 1 and steps of 0.25, the wait ends after two frames instead of four.
    const Condition stopTest = [&] { return total >= duration || Holds(interruptCondition); };
    do
    {
        Run(actionToRepeat);
        if (Holds(interruptCondition))
            co_return;
        Routine onePeriod = RunInEveryUpdateForAWhileSequence(period, tick, {}, stopTest, deltaTimeFunction);
        co_await onePeriod;
    } while (total < duration);
    Run(completedAction);
}

Routine SequenceScheduler::RunForeverInEveryUpdateSequence(Action actionToRepeat, Action completedAction,
                                                           Condition interruptCondition)
{
    // Tested before the first pass, so a condition that already holds leads straight to the
    // completed action.
    while (!Holds(interruptCondition))
    {
        Run(actionToRepeat);
        co_await NextFrame();
    }
    Run(completedAction);
}

RoutineHandle SequenceSchedulerExtensions::StartSequence(Routine routine, const Handle<Component>& owner)
{
    // The shared host is asked for, and so created, only when there is no live owner. It can still
    // be empty, and the caller then gets an empty handle.
    Component* const host = owner ? owner.Get() : SequenceScheduler::Instance().Get();
    return host ? host->StartRoutine(std::move(routine)) : RoutineHandle();
}

void SequenceSchedulerExtensions::StopSequence(const RoutineHandle& routine)
{
    routine.Stop();
}
} // namespace Zelmorworks::Utilities
