/*
 * Keeps an event's listeners in a shared list and calls them in the order they were added. Adding,
 * unsubscribing and clearing all go through Change, which takes a test for what to drop and at
 * most one newcomer.
 */
#include "engine/scene/event.h"

#include "engine/base/log.h"

#include <atomic>
#include <mutex>
#include <vector>

// The list is replaced, never changed, so a raise walks the one it began with and holds no lock while it calls.
struct EventBase::Listeners
{
    struct Listener
    {
        // An empty owner alone doesn't tell a listener that never had one from a listener whose
        // owner is gone, so `owned` records which it is.
        bool IsLive() const { return !removed && (!owned || owner); }

        Subscription subscription;
        Handle<Tracked> owner;
        bool owned;
        Call call;
        std::atomic<bool> removed = false;
    };
    using List = std::vector<std::shared_ptr<Listener>>;

    std::shared_ptr<const List> Current()
    {
        const std::lock_guard lock(mutex);
        return list;
    }

    void Change(const std::function<bool(const Listener&)>& remove, std::shared_ptr<Listener> added = nullptr)
    {
        auto changed = std::make_shared<List>();
        const std::lock_guard lock(mutex);
        if (list)
            for (const auto& listener : *list)
            {
                // Marked as well as left out, so that a raise still walking an older list skips
                // it.
                listener->removed = remove(*listener);
                if (!listener->removed)
                    changed->push_back(listener);
            }
        if (added)
            changed->push_back(std::move(added));
        list = std::move(changed);
    }

    std::mutex mutex;
    std::shared_ptr<const List> list;
};

EventBase::EventBase() : m_listeners(std::make_shared<Listeners>()) {}

EventBase::~EventBase() = default;

Subscription EventBase::Add(Tracked* owner, Call call)
{
    // Counting up before use makes the first id 1, which leaves 0 for the default Subscription
    // that names none.
    static std::atomic<unsigned> lastId = 0;
    const auto subscription = static_cast<Subscription>(++lastId);
    auto listener = std::make_shared<Listeners::Listener>();
    listener->subscription = subscription;
    listener->owner = owner;
    listener->owned = owner != nullptr;
    listener->call = std::move(call);
    // Each new subscription also sweeps out listeners whose owner is gone; until then they stay in
    // the list and are skipped.
    m_listeners->Change([](const auto& other) { return !other.IsLive(); }, std::move(listener));
    return subscription;
}

void EventBase::Unsubscribe(Subscription subscription)
{
    m_listeners->Change([subscription](const auto& listener) { return listener.subscription == subscription; });
}

void EventBase::Unsubscribe(const Tracked& owner)
{
    m_listeners->Change([&owner](const auto& listener) { return listener.owner == &owner; });
}

void EventBase::Clear()
{
    m_listeners->Change([](const auto&) { return true; });
}

void EventBase::RaiseWith(const void* arguments) const
{
    if (const auto list = m_listeners->Current())
        for (const auto& listener : *list)
            if (listener->IsLive())
                Log::Guarded("A listener failed", [&] { listener->call(arguments); });
}
