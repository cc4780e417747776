/*
 * Keeps the preferences in a sorted map and notes the keys that were set or deleted, so that a
 * write can be limited to those.
 */
#include "platform/preferences/memory_preferences.h"

namespace platform
{
const Preferences::Value* MemoryPreferences::Find(std::string_view key) const
{
    const auto entry = m_entries.find(key);
    return entry == m_entries.end() ? nullptr : &entry->second;
}

std::vector<std::string> MemoryPreferences::Keys() const
{
    std::vector<std::string> keys;
    for (const auto& entry : m_entries)
        keys.push_back(entry.first);
    return keys;
}

void MemoryPreferences::Set(std::string_view key, Value value)
{
    // An equal value marks nothing as changed. The type counts too: a floating 1.0 replaces an
    // integer 1.
    if (const Value* held = Find(key); held && *held == value)
        return;
    m_changedKeys.emplace(key);
    m_entries.insert_or_assign(std::string(key), std::move(value));
}

void MemoryPreferences::DeleteKey(std::string_view key)
{
    const auto entry = m_entries.find(key);
    if (entry == m_entries.end())
        return;
    // Copied before the erase, since the view may point into the entry's own key.
    m_changedKeys.emplace(key);
    m_entries.erase(entry);
}
} // namespace platform
