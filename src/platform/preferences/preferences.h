// The key-value store that keeps the player's state between runs.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform
{
/// Main thread only. Reads and writes go to memory; `Commit` makes the writes last.
class Preferences
{
public:
    using Value = std::variant<std::int64_t, double, std::string>;

    virtual ~Preferences() = default;

    /// Null for an absent key. The pointer is good until the next write.
    virtual const Value* Find(std::string_view key) const = 0;
    virtual std::vector<std::string> Keys() const = 0;
    virtual void Set(std::string_view key, Value value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    /// Stores all writes since the last commit, or none of them. The app calls it at the end of each frame.
    virtual void Commit() = 0;

    bool HasKey(std::string_view key) const { return Find(key) != nullptr; }

    /// A stored value of another type, or out of the type's range, reads as the default.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

private:
    void ReportMisfit(std::string_view key, std::string_view expected) const;

    /// Many keys are read in every frame, so each is reported once.
    mutable std::set<std::string, std::less<>> m_reportedKeys;
};
} // namespace platform
