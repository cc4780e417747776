// Ready-made routines that delay, repeat or interpolate, and a host for routines that have no component of their own.
#pragma once

#include "core/sequences/time_helper.h"
#include "engine/scene/component.h"

namespace Zelmorworks::Utilities
{
namespace TimeHelper = ZelmorLibs::Utilities::TimeHelper;

/// The builders return a routine that is not started yet. An empty time step counts game time.
class SequenceScheduler final : public Component
{
public:
    using Action = std::function<void()>;
    using Condition = std::function<bool()>;
    using TimeStep = TimeHelper::TimeStep;

    /// Made on demand, unless the app is quitting. It goes with its scene, and so do its routines.
    static const Handle<SequenceScheduler>& Instance();

    /// The interrupt only shortens the delay: the action still runs.
    static Routine RunDelayedSequence(float delayInSeconds, Action action, Condition interruptCondition = {},
                                      TimeStep deltaTimeFunction = {});
    static Routine RunDelayedInFramesSequence(Action action, int delayInFrames);

    /// Passes 0, then rising values, then exactly 1. An interrupt skips to the completed action.
    static Routine LerpSequence(std::function<void(float)> lerpAction, Action completedAction,
                                Condition interruptCondition, TimeStep deltaTimeFunction, float durationInSeconds,
                                bool useFixedUpdate = false);

    /// Counts the frame in which it starts, and lasts at least until the next.
    static Routine WaitForSecondsSequence(float duration, TimeStep deltaTimeFunction = {},
                                          Condition interruptCondition = {});
    static Routine WaitForFramesSequence(int delayInFrames);

    /// An interrupt ends these two without the completed action.
    static Routine RunInEveryUpdateForAWhileSequence(float duration, Action actionToRepeat, Action completedAction = {},
                                                     Condition interruptCondition = {},
                                                     TimeStep deltaTimeFunction = {});
    static Routine RunPeriodicallyForAWhileSequence(float duration, float period, Action actionToRepeat,
                                                    float firstTimeDelay = 0, Action completedAction = {},
                                                    Condition interruptCondition = {}, TimeStep deltaTimeFunction = {});

    /// Only the interrupt ends it, with the completed action.
    static Routine RunForeverInEveryUpdateSequence(Action actionToRepeat, Action completedAction = {},
                                                   Condition interruptCondition = {});

private:
    void OnCreate() override;

    static inline Handle<SequenceScheduler> s_instance;
};

namespace SequenceSchedulerExtensions
{
/// Without a live owner the routine runs on the host; once the app is quitting, it doesn't start.
RoutineHandle StartSequence(Routine routine, const Handle<Component>& owner = {});
/// A handle knows its routine, so no owner is needed to stop it.
void StopSequence(const RoutineHandle& routine);
} // namespace SequenceSchedulerExtensions
} // namespace Zelmorworks::Utilities
