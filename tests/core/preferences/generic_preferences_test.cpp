/*
 * Round-trips values through GenericPreferences and compares the raw entries in an in-memory store
 * that is installed afresh for each test. Writing goes through Set and is checked in the store
 * itself, while reading is also tried on entries put there by hand. That pins down the stored
 * format as well as the conversion back.
 */
#include "core/preferences/generic_preferences.h"

#include "core/preferences/json_helper.h"
#include "platform/preferences/memory_preferences.h"
#include "platform/services.h"

#include <gtest/gtest.h>

using PreferenceUtils::GenericPreferences;

namespace
{
class GenericPreferencesTest : public testing::Test
{
protected:
    template <typename T>
    void ExpectStoredAs(const T& value, const platform::Preferences::Value& entry)
    {
        GenericPreferences::Set("key", value);
        EXPECT_EQ(*store.Find("key"), entry);
        // The default T{} differs from every value passed in, so a lookup that misses the entry
        // can't pass.
        EXPECT_EQ(GenericPreferences::Get("key", T{}), value);
    }

    platform::Preferences& store = platform::Install<platform::Preferences, platform::MemoryPreferences>();
};
} // namespace

TEST_F(GenericPreferencesTest, StoresEachKindInItsOwnForm)
{
    ExpectStoredAs(std::string("text"), "text");
    ExpectStoredAs(-3, -3);
    ExpectStoredAs(2.5f, 2.5);
    ExpectStoredAs(true, 1);
    ExpectStoredAs(Vec3{1, -2.5f, 0}, "(1.00, -2.50, 0.00)");
    ExpectStoredAs(std::vector<std::string>{"8", "\""}, R"({"values":["8","\""]})");
    ExpectStoredAs(std::vector{8, -9}, R"({"values":["8","-9"]})");
    ExpectStoredAs(std::vector{36.0f, 0.1f}, R"({"values":["36","0.1"]})");
    ExpectStoredAs(std::vector{false, true}, R"({"values":["False","True"]})");
    // The text contains a bracket followed by a quote, which would end a raw string without the x
    // delimiter.
    ExpectStoredAs(std::vector{Vec3{1, 2, 3}}, R"x({"values":["(1.00, 2.00, 3.00)"]})x");
}

TEST_F(GenericPreferencesTest, UsesTheDefaultOnlyWhereNothingIsStored)
{
    // Even an unused entry's default takes on the two decimals of the stored form: 0.123 comes
    // back as 0.12.
    EXPECT_EQ(GenericPreferences::Get("absent", Vec3{0.123f, 1, 2}), (Vec3{0.12f, 1, 2}));
    EXPECT_TRUE(GenericPreferences::Get("absent", true));
    store.SetInt("two", 2);
    // A bool is not a test for non-zero: a stored 2 reads as false.
    EXPECT_FALSE(GenericPreferences::Get("two", true));

    store.SetString("array", "");
    EXPECT_EQ(GenericPreferences::Get("array", std::vector{7}), std::vector{7});
    // A stored empty array is a value of its own and must not bring back the default {7}.
    GenericPreferences::Set("array", std::vector<int>());
    EXPECT_EQ(GenericPreferences::Get("array", std::vector{7}), std::vector<int>());
}

TEST_F(GenericPreferencesTest, ParsesLooseTextAndThrowsOnMalformedText)
{
    // Brackets and spaces are optional, and parts after the third are ignored.
    for (const char* text : {"(1.5, 2, 3)", "1.5,2,3", " 1.5 , 2 , 3 ", "1.5,2,3,more"})
        EXPECT_EQ(GenericPreferences::StringToVector3(text), (Vec3{1.5f, 2, 3})) << text;
    for (const char* text : {"", "()", "1,2", "1,2,3x", "(1,2,3"})
        EXPECT_ANY_THROW(GenericPreferences::StringToVector3(text)) << text;

    store.SetString("array", R"({"values":["tRUE","false"]})");
    EXPECT_EQ(GenericPreferences::Get("array", std::vector<bool>()), (std::vector{true, false}));
    // In turn: valid JSON of the wrong shape, JSON that breaks off, and an element that is no int.
    for (const char* text : {"[1]", "{", R"({"values":["1.5"]})"})
    {
        store.SetString("array", text);
        EXPECT_ANY_THROW(GenericPreferences::Get("array", std::vector<int>())) << text;
    }
    // The helper does accept a bare array of numbers, the shape that Get has just refused.
    EXPECT_EQ(PreferenceUtils::JsonHelper::getJsonArray<int>("[1, 2]"), (std::vector{1, 2}));
}
