/*
 * Checks when cached preferences read the store, write to it and raise their events, first
 * directly and then through a self test component whose results are read from the log.
 */
#include "core/preferences/cached_preference.h"

#include "core/preferences/preferences_self_test.h"
#include "support/engine_test.h"

using namespace PreferenceUtils;
using CachedPreferenceTest = EngineTest;

TEST_F(CachedPreferenceTest, ReadsOnceAndWritesOnlyChanges)
{
    CachedPreference<int> loud("key", 5, true);
    CachedPreference<int> quiet("key", 5, false);
    std::vector<int> heard;
    for (auto* cache : {&loud, &quiet})
        cache->OnValueChanged.Subscribe([&](int value) { heard.push_back(value); });

    loud.SetValue(5);
    EXPECT_FALSE(preferences.HasKey("key"));
    loud.SetValue(6);
    // This is the first read through quiet, so it finds the stored 6 and not its default 5.
    EXPECT_EQ(quiet.Value(), 6);
    quiet.SetValue(7);
    EXPECT_EQ(preferences.GetInt("key"), 7);
    // The caches don't watch each other: loud keeps its 6 while the store holds 7, and quiet,
    // built with false, raises no event.
    EXPECT_EQ(loud.Value(), 6);
    EXPECT_EQ(heard, std::vector{6});
}

TEST_F(CachedPreferenceTest, ComparesArraysByTheirElements)
{
    // NAN is unequal to itself under ==, yet setting the same elements again must count as no
    // change.
    CachedArrayPreference<float> cache("key", {1, NAN}, true);
    int changes = 0;
    cache.OnValuesChanged.Subscribe([&] { ++changes; });

    cache.SetValues({1, NAN});
    EXPECT_FALSE(preferences.HasKey("key"));
    cache.SetValues({1});
    EXPECT_EQ(preferences.GetString("key"), R"({"values":["1"]})");
    EXPECT_EQ(changes, 1);
}

TEST_F(CachedPreferenceTest, PassesItsSelfTest)
{
    Make<PreferencesSelfTest>();
    RunFrames(1);
    EXPECT_EQ(log.Count("Cached PASSED:"), 13);
    EXPECT_TRUE(log.Has("Cached PASSED:boolVal init: False, newValue: True, readValue: True"));
    EXPECT_FALSE(preferences.HasKey("vectorValsEquals"));
}
