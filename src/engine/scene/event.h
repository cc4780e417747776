// A list of listeners. It may gain or lose listeners while it is being raised, and from any thread.
#pragma once

#include "engine/scene/handle.h"

#include <functional>
#include <memory>
#include <type_traits>

/// Names one listener, for Unsubscribe. The default names none.
enum class Subscription : unsigned
{
};

/// The part of Event that doesn't depend on its arguments.
class EventBase
{
public:
    EventBase();
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;
    ~EventBase();

    void Unsubscribe(Subscription subscription);
    /// Removes every listener that `owner` added.
    void Unsubscribe(const Tracked& owner);
    void Clear();

protected:
    using Call = std::function<void(const void* arguments)>;

    Subscription Add(Tracked* owner, Call call);
    void RaiseWith(const void* arguments) const;

private:
    struct Listeners;
    std::shared_ptr<Listeners> m_listeners;
};

/// A listener takes the event's arguments, or none. What it throws is logged, and the others still hear.
template <typename... Args>
class Event : public EventBase
{
public:
    /// The listener ends with its owner.
    template <typename Listener>
    Subscription Subscribe(Tracked& owner, Listener listener)
    {
        return Add(&owner, Wrap(std::move(listener)));
    }

    /// `button->clicked.Subscribe(*this, &Popup::OnRetry)`
    template <typename Owner, typename Base, typename... Taken>
    Subscription Subscribe(Owner& owner, void (Base::*method)(Taken...))
    {
        return Subscribe(owner, [&owner, method](Taken... taken) { (owner.*method)(taken...); });
    }

    /// For a listener that refers to nothing that could go before the event does.
    template <typename Listener>
    Subscription Subscribe(Listener listener)
    {
        return Add(nullptr, Wrap(std::move(listener)));
    }

    void Raise(const Args&... args) const
    {
        const Arguments arguments(args...);
        RaiseWith(&arguments);
    }

private:
    using Arguments = std::tuple<const Args&...>;

    template <typename Listener>
    static Call Wrap(Listener listener)
    {
        return [listener = std::move(listener)]([[maybe_unused]] const void* arguments) mutable {
            if constexpr (std::is_invocable_v<Listener&, const Args&...>)
                std::apply(listener, *static_cast<const Arguments*>(arguments));
            else
                listener();
        };
    }
};
