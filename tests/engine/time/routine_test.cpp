/*
 * Checks coroutines that wait on frames, clocks or each other, and background work whose results
 * come back to the main thread. The routines take pointers to variables in the test body, so these
 * must last until the routine has ended. A routine belongs to the component that starts it, and
 * stops when that is destroyed or its object is deactivated.
 */
#include "engine/scene/component.h"
#include "engine/time/async.h"
#include "engine/time/time.h"
#include "support/engine_test.h"

#include <thread>

namespace
{
using Routines = EngineTest;
using AsyncThreads = EngineTest;

Task<int> AnswerAfter(float seconds)
{
    co_await Seconds(seconds);
    co_return 42;
}

Routine Timeline(std::vector<std::uint64_t>* frames)
{
    co_await NextFrame();
    frames->push_back(Time::Frame());
    co_await EndOfFrame();
    frames->push_back(Time::Frame());
    auto nested = AnswerAfter(0.5f);
    const int answer = co_await nested;
    frames->push_back(Time::Frame());
    frames->push_back(answer);
}

Routine Count(int* count, Wait wait)
{
    while (true)
    {
        co_await wait;
        ++*count;
    }
}

Routine DestroyOwner(Component* owner, int* stepsAfter)
{
    co_await NextFrame();
    owner->Owner().SetActive(false).Destroy();
    // Still runs, as the routine is stopped at its next wait and not in the middle of a step.
    ++*stepsAfter;
    co_await NextFrame();
    ++*stepsAfter;
}

Routine Fail()
{
    co_await NextFrame();
    throw std::runtime_error("no path");
}

Routine CallFail()
{
    co_await Fail();
}
} // namespace

TEST_F(Routines, WaitForFramesSecondsAndNestedRoutines)
{
    std::vector<std::uint64_t> frames;
    Make<Component>().StartRoutine(Timeline(&frames));
    playtest::Wait(1);
    // EndOfFrame resumes within frame 1, and half a second is 30 frames, hence 31; the last number
    // is the nested answer.
    EXPECT_EQ(frames, (std::vector<std::uint64_t>{1, 1, 31, 42}));
}

TEST_F(Routines, FollowTheirOwnClocks)
{
    int gameSeconds = 0;
    int realSeconds = 0;
    int fixedSteps = 0;
    auto& owner = Make<Component>();
    owner.StartRoutine(Count(&gameSeconds, Seconds(1)));
    owner.StartRoutine(Count(&realSeconds, RealSeconds(1)));
    owner.StartRoutine(Count(&fixedSteps, FixedStep()));
    playtest::Wait(2);
    Time::SetScale(0);
    playtest::Wait(3);
    // At scale 0 game time and fixed steps stop, leaving 2 seconds at 50 steps each, while real
    // time counts 2 + 3.
    EXPECT_EQ(gameSeconds, 2);
    EXPECT_EQ(realSeconds, 5);
    EXPECT_EQ(fixedSteps, 100);
}

TEST_F(Routines, OutliveDisablingButNotDeactivation)
{
    int frames = 0;
    auto& owner = Make<Component>();
    const RoutineHandle routine = owner.StartRoutine(Count(&frames, NextFrame()));
    owner.SetEnabled(false);
    RunFrames(3);
    owner.Owner().SetActive(false).SetActive(true);
    RunFrames(3);
    // The three frames while disabled count. Deactivation ends the routine for good, even though
    // the object is active again at once.
    EXPECT_EQ(frames, 3);
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(Routines, OneThatEndsItsOwnerRunsOnToItsNextWait)
{
    int stepsAfter = 0;
    auto& owner = Make<Component>();
    owner.StartRoutine(DestroyOwner(&owner, &stepsAfter));
    RunFrames(3);
    EXPECT_EQ(stepsAfter, 1);
}

TEST_F(Routines, AFailureTravelsUpAndIsLoggedOnce)
{
    Make<Component>().StartRoutine(CallFail());
    RunFrames(2);
    EXPECT_EQ(log.TakeErrors(), std::vector<std::string>{"A routine failed: no path"});
}

TEST_F(AsyncThreads, AResultArrivesOnTheMainThreadUnlessItsOwnerIsGone)
{
    const auto work = RunInBackground([] { return std::this_thread::get_id(); });
    std::vector<std::thread::id> seen;
    Object& leaver = Root().AddChild();
    work.Then(Root(), [&](std::thread::id worker) { seen = {worker, std::this_thread::get_id()}; });
    ASSERT_TRUE(WaitForBackgroundThreads(10));

    const Promise<int> late;
    late.Result().Then(leaver, [](int) { ADD_FAILURE() << "called after its owner was destroyed"; });
    leaver.Destroy();
    // Destruction waits for the end of the frame, so the owner is gone before the promise is
    // resolved.
    RunFrames(1);
    late.Resolve(1);
    RunFrames(1);

    // Stops the test if the callback never ran, as the indexing below needs two entries.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NE(seen[0], std::this_thread::get_id());
    EXPECT_EQ(seen[1], std::this_thread::get_id());
}
