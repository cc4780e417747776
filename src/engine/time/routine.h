// Coroutines that read like a timeline, and what they can wait for.
//
// g++ 12 miscompiles temporaries inside a co_await expression. Plain waits are fine; anything else is named first and
// awaited in a statement of its own. A coroutine takes its arguments by value and is never a capturing lambda.
#pragma once

#include "engine/scene/handle.h"

#include <atomic>
#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

/// One started routine, together with the routines nested in it.
struct Fiber;

/// What a suspended routine waits for.
struct Wait
{
    enum class Kind
    {
        NextFrame,
        EndOfFrame,
        FixedStep,
        GameTime,
        RealTime,
        Flag,
    };

    Kind kind;
    float seconds = 0;
    const std::atomic<bool>* flag = nullptr;

    bool await_ready() const { return false; }
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) const
    {
        Suspend(*routine.promise().fiber, routine);
    }
    void await_resume() const {}

private:
    void Suspend(Fiber& fiber, std::coroutine_handle<> routine) const;
};

inline Wait NextFrame()
{
    return {Wait::Kind::NextFrame};
}

/// After this frame is drawn, and before its destructions and its scene load.
inline Wait EndOfFrame()
{
    return {Wait::Kind::EndOfFrame};
}

inline Wait FixedStep()
{
    return {Wait::Kind::FixedStep};
}

/// Game time, and at least until the next frame.
inline Wait Seconds(float seconds)
{
    return {Wait::Kind::GameTime, seconds};
}

/// Runs on whatever the time scale, also while the app is paused.
inline Wait RealSeconds(float seconds)
{
    return {Wait::Kind::RealTime, seconds};
}

struct TaskPromiseBase
{
    struct ReturnToCaller
    {
        bool await_ready() const noexcept { return false; }
        template <typename Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> routine) const noexcept
        {
            return routine.promise().caller;
        }
        void await_resume() const noexcept {}
    };

    std::suspend_always initial_suspend() const { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void unhandled_exception() { failure = std::current_exception(); }

    Fiber* fiber = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
};

template <typename T>
struct TaskResult
{
    void return_value(T result) { value = std::move(result); }
    T Take() { return std::move(*value); }

    std::optional<T> value;
};

template <>
struct TaskResult<void>
{
    void return_void() const {}
    void Take() const {}
};

/// A routine with a result. It does nothing until it is started, or awaited by another routine, which then goes on in
/// the frame in which this one ends and gets its result or its exception.
template <typename T>
class [[nodiscard]] Task
{
public:
    struct promise_type : TaskPromiseBase, TaskResult<T>
    {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task(Task&& other) noexcept : m_coroutine(std::exchange(other.m_coroutine, nullptr)) {}
    Task& operator=(Task&&) = delete;
    ~Task()
    {
        if (m_coroutine)
            m_coroutine.destroy();
    }

    bool await_ready() const { return false; }
    template <typename Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller)
    {
        m_coroutine.promise().fiber = caller.promise().fiber;
        m_coroutine.promise().caller = caller;
        return m_coroutine;
    }
    T await_resume()
    {
        if (m_coroutine.promise().failure)
            std::rethrow_exception(m_coroutine.promise().failure);
        return m_coroutine.promise().Take();
    }

private:
    friend class Scheduler;

    explicit Task(std::coroutine_handle<promise_type> coroutine) : m_coroutine(coroutine) {}

    std::coroutine_handle<promise_type> m_coroutine;
};

using Routine = Task<void>;

/// Refers to a started routine. Dropping it leaves the routine running.
class RoutineHandle
{
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Fiber> fiber) : m_fiber(std::move(fiber)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<Fiber> m_fiber;
};

/// Runs the routine up to its first wait; it ends with its owner. A component uses its own StartRoutine.
RoutineHandle StartRoutine(Tracked& owner, Routine routine);
