// What a screen implements to follow the language, and the set of all that do.
#pragma once

#include "engine/scene/event.h"

namespace Zelmor::Glinterra
{
class ILanguageChangeListener
{
public:
    virtual void OnLanguageChanged() = 0;

protected:
    virtual ~ILanguageChangeListener() = default;
};

/// A listener that is destroyed leaves the set by itself.
class LanguageChangeListenerSet
{
public:
    template <std::derived_from<ILanguageChangeListener> Listener>
    void Add(Listener& listener)
    {
        Remove(listener);
        ILanguageChangeListener& heard = listener;
        m_changed.Subscribe(listener, [&heard] { heard.OnLanguageChanged(); });
    }

    void Remove(const Tracked& listener) { m_changed.Unsubscribe(listener); }
    void Notify() const { m_changed.Raise(); }

private:
    Event<> m_changed;
};
} // namespace Zelmor::Glinterra
