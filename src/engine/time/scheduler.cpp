/*
 * Keeps each started routine in a Fiber, which records where it is suspended and until when. A
 * co_await on a Wait ends in Suspend, which notes the innermost coroutine, the wait and its
 * deadline; Run asks IsDue in every phase, and Resume goes on from that coroutine. Stopping a
 * fiber frees its coroutine but leaves its entry in the list, which Run sweeps after its loop, so
 * indices hold meanwhile.
 */
#include "engine/time/scheduler.h"

#include "engine/engine.h"

struct Fiber
{
    bool IsRunning() const { return routine && !stopped && owner; }

    void Stop()
    {
        stopped = true;
        // A routine can't be freed while it is on the stack; Resume does it on the way out.
        if (!executing)
            routine.reset();
    }

    bool IsDue(Scheduler::Phase phase, const Clock& clock) const
    {
        // Frame steps are floats: their sum may fall short of a whole number of them by a rounding error.
        constexpr double TOLERANCE = 1e-5;
        // A wait begun in frame 7 is due in frame 8 at the earliest, so even Seconds(0) gives up a
        // frame.
        const bool inLaterFrame = phase == Scheduler::Phase::Frame && clock.frame > waitingSince;
        switch (wait.kind)
        {
        case Wait::Kind::NextFrame: return inLaterFrame;
        case Wait::Kind::EndOfFrame: return phase == Scheduler::Phase::EndOfFrame;
        case Wait::Kind::FixedStep: return phase == Scheduler::Phase::FixedStep;
        // From a clock at 0, five steps of 0.02f add up to 0.0999999978, just short of the
        // 0.1000000015 of Seconds(0.1f).
        case Wait::Kind::GameTime: return inLaterFrame && clock.now + TOLERANCE >= deadline;
        case Wait::Kind::RealTime: return inLaterFrame && clock.unscaledNow + TOLERANCE >= deadline;
        case Wait::Kind::Flag: return phase == Scheduler::Phase::Frame && *wait.flag;
        }
        return false;
    }

    Handle<Tracked> owner;
    std::optional<Routine> routine;
    /// The innermost of the nested routines.
    std::coroutine_handle<> current;
    Wait wait{};
    std::uint64_t waitingSince = 0;
    double deadline = 0;
    bool executing = false;
    bool stopped = false;
};

void Wait::Suspend(Fiber& fiber, std::coroutine_handle<> routine) const
{
    const Clock& clock = Engine::Current().clock;
    fiber.current = routine;
    fiber.wait = *this;
    fiber.waitingSince = clock.frame;
    fiber.deadline = (kind == Kind::RealTime ? clock.unscaledNow : clock.now) + seconds;
}

bool RoutineHandle::IsRunning() const
{
    const auto fiber = m_fiber.lock();
    return fiber && fiber->IsRunning();
}

void RoutineHandle::Stop() const
{
    if (const auto fiber = m_fiber.lock())
        fiber->Stop();
}

RoutineHandle StartRoutine(Tracked& owner, Routine routine)
{
    return Engine::Current().scheduler.Start(owner, std::move(routine));
}

RoutineHandle Scheduler::Start(Tracked& owner, Routine routine)
{
    // A copy of the pointer, as the routine may start others during Resume and make m_fibers
    // reallocate.
    const auto fiber = m_fibers.emplace_back(std::make_shared<Fiber>());
    fiber->owner = owner;
    fiber->current = routine.m_coroutine;
    // The first wait reads this, so it is set before Resume, and before the move empties the local
    // routine.
    routine.m_coroutine.promise().fiber = fiber.get();
    fiber->routine.emplace(std::move(routine));
    Resume(*fiber);
    return RoutineHandle(fiber);
}

void Scheduler::Resume(Fiber& fiber)
{
    fiber.executing = true;
    fiber.current.resume();
    fiber.executing = false;

    // A nested routine that ends goes straight on in its caller, so only the outermost is asked.
    const bool ended = fiber.routine->m_coroutine.done();
    if (ended)
        Log::Guarded("A routine failed", [&fiber] { fiber.routine->await_resume(); });
    if (ended || fiber.stopped)
        fiber.Stop();
}

void Scheduler::Run(Phase phase)
{
    // By index, and only those that are here now: a routine may start others.
    const Clock& clock = Engine::Current().clock;
    for (std::size_t i = 0, count = m_fibers.size(); i < count; ++i)
    {
        Fiber& fiber = *m_fibers[i];
        if (!fiber.IsRunning())
            fiber.Stop();
        else if (fiber.IsDue(phase, clock))
            Resume(fiber);
    }
    std::erase_if(m_fibers, [](const auto& fiber) { return !fiber->routine; });
}

void Scheduler::StopAll(const Tracked& owner)
{
    for (std::size_t i = 0; i < m_fibers.size(); ++i)
        if (m_fibers[i]->owner == &owner)
            m_fibers[i]->Stop();
}

void Scheduler::Clear()
{
    // The list is emptied first, so that destructors run by Stop can't change it under the loop.
    for (const auto& fiber : std::exchange(m_fibers, {}))
        fiber->Stop();
}
