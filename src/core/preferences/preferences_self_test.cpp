/*
 * Puts each kind of cached preference through a round trip when the component is created: the
 * entry is deleted, a new value goes in through one wrapper object, and a second object reads it
 * back for comparison. Each case logs its own result, and a failed comparison doesn't stop the
 * cases after it. The entries aren't deleted at the end.
 */
#include "core/preferences/preferences_self_test.h"

#include "core/preferences/cached_preference.h"
#include "engine/base/log.h"
#include "platform/preferences/preferences.h"
#include "platform/services.h"

namespace PreferenceUtils
{
namespace
{
// A pass is logged as a warning, so only the Error level marks a failed case.
void Report(bool passed, std::string_view key, std::string_view init, std::string_view newValue,
            std::string_view readValue)
{
    Log::Write(passed ? Log::Level::Warning : Log::Level::Error,
               fmt::format("Cached {}:{} init: {}, newValue: {}, readValue: {}", passed ? "PASSED" : "FAILED", key,
                           init, newValue, readValue));
}

template <Storable T>
void TestValue(const std::string& key, const T& defaultValue, const T& newValue)
{
    // Each run writes the same value, so an entry left by an earlier run would let the comparison
    // pass even if nothing were written.
    platform::Use<platform::Preferences>().DeleteKey(key);
    CachedPreference<T>(key, defaultValue).SetValue(newValue);
    const T read = CachedPreference<T>(key, defaultValue).Value();

    const auto text = GenericPreferences::ToText<T>;
    Report(read == newValue, key, text(defaultValue), text(newValue), text(read));
}

template <Storable T>
void TestArray(const std::string& key, const std::vector<T>& defaultValues, const std::vector<T>& newValues)
{
    platform::Use<platform::Preferences>().DeleteKey(key);
    CachedArrayPreference<T>(key, defaultValues).SetValues(newValues);
    const std::vector<T> read = CachedArrayPreference<T>(key, defaultValues).Values();

    const auto text = GenericPreferences::ToJsonFromArray<T>;
    Report(read == newValues, key, text(defaultValues), text(newValues), text(read));
}
} // namespace

void PreferencesSelfTest::OnCreate()
{
    const std::vector<Vec3> vectors{{31, 31, 31}, {32, 32, 32}, {33, 33, 33}};

    TestValue<std::string>("strVal", "12", "13");
    TestValue<int>("intVal", 24, 25);
    TestValue<float>("floatVal", 36, 37);
    TestValue<bool>("boolVal", false, true);
    TestValue<Vec3>("vectorVal", {48, 48, 48}, {49, 49, 49});
    TestArray<std::string>("strVals", {"8", "9", "10"}, {"14", "15", "16"});
    TestArray<int>("intVals", {20, 21, 22}, {27, 28, 29});
    // Two elements stand against a default of three here, so a read that mixed in the longer
    // default would fail.
    TestArray<float>("floatVals", {31, 32, 33}, {36, 37});
    TestArray<bool>("boolVals", {false, true, false}, {true});
    TestArray<Vec3>("vectorVals", {}, vectors);

    Log::Warning("Cached EQUALITY TEST");
    // In these three cases the new value equals the default: writing it must still read back as
    // that value.
    TestValue<Vec3>("vectorValEquals", {107, 107, 107}, {107, 107, 107});
    TestArray<Vec3>("vectorValsEquals", vectors, vectors);
    TestArray<Vec3>("vectorValsEmptyEquals", {}, {});
}
} // namespace PreferenceUtils
