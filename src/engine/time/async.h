// A result that arrives later, from any thread, and is taken up on the main thread.
#pragma once

#include "engine/time/routine.h"

#include <functional>

/// The result of work that has none.
struct Done
{
};

/// Await it in a routine, or hand Then a callback. Copies share the one result.
template <typename T>
class Async
{
public:
    bool IsReady() const { return m_state->ready; }

    /// Only once it is ready. Throws what the work threw.
    T& Value() const
    {
        if (m_state->failure)
            std::rethrow_exception(m_state->failure);
        return *m_state->value;
    }

    /// Calls back with the value, on the main thread and never before this returns, unless the owner has gone by then.
    /// A failure is logged as an error; await the result to handle one.
    void Then(Tracked& owner, std::function<void(T&)> callback) const
    {
        StartRoutine(owner, Deliver(*this, std::move(callback)));
    }

    bool await_ready() const { return false; }
    template <typename RoutinePromise>
    void await_suspend(std::coroutine_handle<RoutinePromise> routine) const
    {
        Wait{.kind = Wait::Kind::Flag, .flag = &m_state->ready}.await_suspend(routine);
    }
    T await_resume() const { return Value(); }

private:
    template <typename>
    friend class Promise;

    struct State
    {
        std::optional<T> value;
        std::exception_ptr failure;
        std::atomic<bool> ready = false;
    };

    Async() = default;

    static Routine Deliver(Async result, std::function<void(T&)> callback)
    {
        const Wait untilReady{.kind = Wait::Kind::Flag, .flag = &result.m_state->ready};
        co_await untilReady;
        callback(result.Value());
    }

    std::shared_ptr<State> m_state = std::make_shared<State>();
};

/// The giving end of an Async. Settle it once, from any thread.
template <typename T>
class Promise
{
public:
    Async<T> Result() const { return m_result; }

    void Resolve(T value) const
    {
        m_result.m_state->value = std::move(value);
        m_result.m_state->ready = true;
    }

    void Reject(std::exception_ptr failure) const
    {
        m_result.m_state->failure = std::move(failure);
        m_result.m_state->ready = true;
    }

private:
    Async<T> m_result;
};

/// A result that is known already.
template <typename T>
Async<T> Resolved(T value)
{
    const Promise<T> promise;
    promise.Resolve(std::move(value));
    return promise.Result();
}

/// Runs the work on a thread of its own, which nothing waits for: it must own all that it uses.
void StartBackgroundThread(std::function<void()> work);

/// Waits, for at most that long, until no background thread is left, and tells whether none is.
bool WaitForBackgroundThreads(float seconds);

template <typename Work>
auto RunInBackground(Work work)
{
    const Promise<decltype(work())> promise;
    StartBackgroundThread([promise, work = std::move(work)]() mutable {
        try
        {
            promise.Resolve(work());
        }
        catch (...)
        {
            promise.Reject(std::current_exception());
        }
    });
    return promise.Result();
}
