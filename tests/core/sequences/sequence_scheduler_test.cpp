/*
 * Runs each scheduled routine frame by frame and compares a text trace of what happened in which
 * frame. Trace starts the routine and counts frames; the actions write to the trace through Note,
 * and the conditions from FromFrame read the same counter. Most routines get a fixed time step of
 * a quarter second, so durations translate directly into frames. The last test looks at the
 * lifetime of routines instead.
 */
#include "core/sequences/sequence_scheduler.h"

#include "support/engine_test.h"

#include <fmt/core.h>

using namespace Zelmorworks::Utilities;
using namespace SequenceSchedulerExtensions;
using Scheduled = SequenceScheduler;

namespace
{
class SequenceSchedulerTest : public EngineTest
{
protected:
    /// What happened in which frame: "0:a 2:done" is the action at the start and the completed action two frames on.
    std::string Trace(Routine routine)
    {
        // Cleared before the start, because a routine runs up to its first wait at once and may
        // already note something in frame 0.
        m_trace.clear();
        m_frame = 0;
        const RoutineHandle running = StartSequence(std::move(routine));
        // The counter rises before the frame runs, so notes carry that frame's number. The limit
        // gives up after 99 frames on a routine that doesn't end.
        while (running.IsRunning() && ++m_frame < 100)
            RunFrames(1);
        return m_trace;
    }

    void Note(std::string_view what) { m_trace += fmt::format("{}{}:{}", m_trace.empty() ? "" : " ", m_frame, what); }

    Scheduled::Condition FromFrame(int frame)
    {
        return [this, frame] { return m_frame >= frame; };
    }

    const Scheduled::Action action = [this] { Note("a"); };
    const Scheduled::Action done = [this] { Note("done"); };
    // A quarter is exact in binary, so four steps add up to precisely 1.
    const Scheduled::TimeStep quarter = [] { return 0.25f; };

private:
    std::string m_trace;
    int m_frame = 0;
};
} // namespace

TEST_F(SequenceSchedulerTest, ADelayLastsAtLeastAFrameAndAnInterruptOnlyShortensIt)
{
    EXPECT_EQ(Trace(Scheduled::RunDelayedSequence(1, action, {}, quarter)), "4:a");
    // Zero seconds still wait for one frame, whereas zero frames, below, don't wait at all.
    EXPECT_EQ(Trace(Scheduled::RunDelayedSequence(0, action)), "1:a");
    EXPECT_EQ(Trace(Scheduled::RunDelayedSequence(1, action, FromFrame(2), quarter)), "2:a");
    EXPECT_EQ(Trace(Scheduled::RunDelayedSequence(1, action, FromFrame(0), quarter)), "0:a");
    EXPECT_EQ(Trace(Scheduled::RunDelayedInFramesSequence(action, 3)), "3:a");
    EXPECT_EQ(Trace(Scheduled::RunDelayedInFramesSequence(action, 0)), "0:a");

    Time::SetScale(0);
    // With time standing still the delay never elapses, and Trace returns empty at its limit.
    // Unscaled time goes on: at 60 frames a second, five frames make 0.083 s and six make 0.1 s.
    EXPECT_EQ(Trace(Scheduled::RunDelayedSequence(0.09f, action)), "");
    EXPECT_EQ(Trace(Scheduled::RunDelayedSequence(0.09f, action, {}, TimeHelper::UnscaledDeltaTimeFunc())), "6:a");
}

TEST_F(SequenceSchedulerTest, AnInterpolationEndsOnExactlyOneUnlessItIsInterrupted)
{
    const auto lerp = [this](float value) { Note(fmt::format("{}", value)); };
    EXPECT_EQ(Trace(Scheduled::LerpSequence(lerp, done, {}, quarter, 1)), "0:0 1:0.25 2:0.5 3:0.75 4:1 4:done");
    // One step is already twice the duration, so the value is capped at 1 and not reported as 2.
    EXPECT_EQ(Trace(Scheduled::LerpSequence(lerp, done, {}, quarter, 0.125f)), "0:0 1:1 1:done");
    EXPECT_EQ(Trace(Scheduled::LerpSequence(lerp, done, {}, quarter, 0)), "0:1 0:done");
    // An interrupt skips the closing 1 but still calls done.
    EXPECT_EQ(Trace(Scheduled::LerpSequence(lerp, done, FromFrame(2), quarter, 1)), "0:0 1:0.25 2:done");

    // Without a lerpAction the routine logs an error and ends, and done isn't called either.
    EXPECT_EQ(Trace(Scheduled::LerpSequence({}, done, {}, quarter, 1)), "");
    EXPECT_EQ(log.TakeErrors(), std::vector<std::string>{"LerpSequence --> lerpAction cannot be null!"});

    int steps = 0;
    // Steps 0 to 31 lie below the 31.5 and the next one is capped at 1, which makes 33 calls. The
    // half step keeps rounding from deciding the count.
    Trace(Scheduled::LerpSequence([&](float) { ++steps; }, {}, {}, {}, 31.5f * Time::FIXED_DELTA, true));
    EXPECT_EQ(steps, 33);
}

TEST_F(SequenceSchedulerTest, RepeatsForItsDurationOrUntilTheInterrupt)
{
    const auto everyUpdate = Scheduled::RunInEveryUpdateForAWhileSequence;
    // The elapsed times 0, 0.25 and 0.5 are below 0.6; 0.75 is not, so frame 3 brings done.
    EXPECT_EQ(Trace(everyUpdate(0.6f, action, done, {}, quarter)), "0:a 1:a 2:a 3:done");
    EXPECT_EQ(Trace(everyUpdate(0, action, done, {}, quarter)), "0:a 1:done");
    // Here an interrupt ends the routine without done, unlike in LerpSequence.
    EXPECT_EQ(Trace(everyUpdate(9, action, done, FromFrame(2), quarter)), "0:a 1:a");

    const auto periodically = Scheduled::RunPeriodicallyForAWhileSequence;
    // The first 2 s are a delay of eight frames. Then the action runs every second frame, until
    // 1.25 s, or five frames, have passed at frame 13.
    EXPECT_EQ(Trace(periodically(1.25f, 0.5f, action, 2, done, {}, quarter)), "8:a 10:a 12:a 13:done");
    // The interrupt cuts the current wait short, so the action runs once more in frame 3, and done
    // is skipped.
    EXPECT_EQ(Trace(periodically(9, 0.5f, action, 0, done, FromFrame(3), quarter)), "0:a 2:a 3:a");

    EXPECT_EQ(Trace(Scheduled::RunForeverInEveryUpdateSequence(action, done, FromFrame(2))), "0:a 1:a 2:done");
}

TEST_F(SequenceSchedulerTest, ARoutineEndsWithItsOwnerOrElseWithTheScene)
{
    const auto longWait = [] { return Scheduled::WaitForFramesSequence(1000); };
    auto& owner = Make<Component>();
    const RoutineHandle owned = StartSequence(longWait(), owner);
    const RoutineHandle hosted = StartSequence(longWait());
    const RoutineHandle stopped = StartSequence(longWait());

    StopSequence(stopped);
    owner.Destroy();
    RunFrames(2);
    EXPECT_FALSE(owned.IsRunning() || stopped.IsRunning());
    EXPECT_TRUE(hosted.IsRunning());

    LoadScene("Next");
    EXPECT_FALSE(hosted.IsRunning());
    // Routines without an owner must work again after the scene that ended the earlier ones is
    // gone.
    EXPECT_EQ(Trace(Scheduled::RunDelayedInFramesSequence(action, 2)), "2:a");
}
