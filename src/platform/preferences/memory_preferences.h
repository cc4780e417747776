// Preferences that last only as long as the object: the store of tests, and the cache in front of the database.
#pragma once

#include "platform/preferences/preferences.h"

#include <map>

namespace platform
{
class MemoryPreferences : public Preferences
{
public:
    using Entries = std::map<std::string, Value, std::less<>>;

    explicit MemoryPreferences(Entries entries = {}) : m_entries(std::move(entries)) {}

    const Value* Find(std::string_view key) const override;
    std::vector<std::string> Keys() const override;
    void Set(std::string_view key, Value value) override;
    void DeleteKey(std::string_view key) override;
    void Commit() override { m_changedKeys.clear(); }

    const Entries& All() const { return m_entries; }
    /// The keys that were given another value or deleted since the last commit.
    const std::set<std::string, std::less<>>& ChangedKeys() const { return m_changedKeys; }

protected:
    Entries m_entries;

private:
    std::set<std::string, std::less<>> m_changedKeys;
};
} // namespace platform
