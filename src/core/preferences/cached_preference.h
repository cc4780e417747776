// A preference that is read once, on first use, and written only when it changes.
#pragma once

#include "core/preferences/generic_preferences.h"
#include "engine/scene/event.h"

#include <algorithm>
#include <cmath>

namespace PreferenceUtils
{
/// It never looks at the store again, so it misses what others write under its key.
template <typename T>
class CachedPreference
{
public:
    CachedPreference(std::string key, T defaultValue, bool fireOnValueChangedEvent = false)
        : m_key(std::move(key)), m_defaultValue(std::move(defaultValue)),
          m_fireOnValueChangedEvent(fireOnValueChangedEvent)
    {
    }

    const std::string& Key() const { return m_key; }

    const T& Value()
    {
        UpdateValueFromCache();
        return m_value;
    }

    void SetValue(T value)
    {
        if (AreSame(Value(), value))
            return;
        m_value = std::move(value);
        UpdateValue();
    }

    /// Loads the value ahead of its first use.
    void UpdateValueFromCache()
    {
        if (m_cached)
            return;
        m_value = GenericPreferences::Get(m_key, m_defaultValue);
        m_cached = true;
    }

    /// Writes the held value, changed or not.
    void UpdateValue()
    {
        GenericPreferences::Set(m_key, Value());
        if (m_fireOnValueChangedEvent)
            OnValueChanged.Raise(m_value);
    }

    Event<T> OnValueChanged;

private:
    template <typename Kind>
    static bool AreSame(const Kind& a, const Kind& b)
    {
        if constexpr (std::same_as<Kind, float>)
            return a == b || (std::isnan(a) && std::isnan(b));
        else if constexpr (Storable<Kind>)
            return a == b;
        else
            return std::equal(a.begin(), a.end(), b.begin(), b.end(), AreSame<typename Kind::value_type>);
    }

    std::string m_key;
    T m_value{};
    T m_defaultValue;
    bool m_cached = false;
    bool m_fireOnValueChangedEvent;
};

/// The same for an array, under plural names.
template <Storable T>
class CachedArrayPreference : private CachedPreference<std::vector<T>>
{
    using Cache = CachedPreference<std::vector<T>>;

public:
    using Cache::Cache;
    using Cache::Key;

    const std::vector<T>& Values() { return Cache::Value(); }
    void SetValues(std::vector<T> values) { Cache::SetValue(std::move(values)); }
    void UpdateValuesFromCache() { Cache::UpdateValueFromCache(); }
    void UpdateValues() { Cache::UpdateValue(); }

    Event<std::vector<T>>& OnValuesChanged = Cache::OnValueChanged;
};
} // namespace PreferenceUtils
