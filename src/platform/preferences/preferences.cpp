/*
 * Typed reads and writes on top of the virtual Find and Set. Each getter looks its key up once,
 * gives the default silently when the key is absent, and calls ReportMisfit when a value is there
 * but doesn't fit. The setters widen what they are given, so an int is kept as 64 bits and a float
 * as a double.
 */
#include "platform/preferences/preferences.h"

#include "engine/base/log.h"

#include <cmath>
#include <limits>
#include <utility>

namespace platform
{
int Preferences::GetInt(std::string_view key, int defaultValue) const
{
    const Value* value = Find(key);
    if (!value)
        return defaultValue;
    // The range is tested before the cast, so a stored 3000000000 reads as the default instead of
    // as a negative number.
    if (const auto* number = std::get_if<std::int64_t>(value); number && std::in_range<int>(*number))
        return static_cast<int>(*number);

    ReportMisfit(key, "a 32-bit integer");
    return defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const
{
    const Value* value = Find(key);
    if (!value)
        return defaultValue;
    if (const auto* whole = std::get_if<std::int64_t>(value))
        return static_cast<float>(*whole);
    // NaN fails this comparison just as infinity does, so both end at the default.
    if (const auto* real = std::get_if<double>(value); real && std::abs(*real) <= std::numeric_limits<float>::max())
        return static_cast<float>(*real);

    ReportMisfit(key, "a finite number");
    return defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const
{
    const Value* value = Find(key);
    if (!value)
        return std::string(defaultValue);
    if (const auto* text = std::get_if<std::string>(value))
        return *text;

    ReportMisfit(key, "a text");
    return std::string(defaultValue);
}

void Preferences::SetInt(std::string_view key, int value)
{
    Set(key, std::int64_t{value});
}

void Preferences::SetFloat(std::string_view key, float value)
{
    Set(key, double{value});
}

void Preferences::SetString(std::string_view key, std::string_view value)
{
    Set(key, std::string(value));
}

void Preferences::ReportMisfit(std::string_view key, std::string_view expected) const
{
    // The set's `second` is true only when the key is new to it, so a later misfit of the same key
    // stays silent even if another type was expected.
    if (m_reportedKeys.emplace(key).second)
        Log::Warning("The preference \"{}\" is not {}; its default is used", key, expected);
}
} // namespace platform
