/*
 * Covers the lookup of phrases and assets: which language applies, when English steps in, how
 * placeholders are filled and who hears of a change. The language comes from the stored choice, or
 * from the device's locale if there is no usable one. The last test feeds malformed text straight
 * to the phrase parser.
 */
#include "localisation/localisation_fixture.h"

#include "engine/scene/component.h"

#include <gmock/gmock.h>

namespace Zelmor::Glinterra
{
namespace
{
using enum CustomSystemLanguage;
using testing::ElementsAre;
using Localization = LocalisationFixture;

// Looks up a phrase at the moment it is told of a change, which shows that the new language is
// already in force by then.
struct Screen : Component, ILanguageChangeListener
{
    explicit Screen(std::vector<std::string>& heard) : heard(heard) {}
    void OnLanguageChanged() override { heard.push_back(LocalizationManager::GetTranslation("hint")); }

    std::vector<std::string>& heard;
};
} // namespace

TEST_F(Localization, FollowsASupportedDeviceLanguageUntilThePlayerChooses)
{
    // The region matters for Chinese, where only the traditional script is on offer, and a suffix
    // such as ".UTF-8" is ignored.
    const std::pair<const char*, CustomSystemLanguage> devices[] = {
        {"pt_PT", Portuguese}, {"ms_MY", Malay},   {"zh_TW", ChineseTraditional}, {"zh_CN", English},
        {"ar_EG", English},    {"el_GR", English}, {"de_DE.UTF-8", German},
    };
    for (const auto& [locale, language] : devices)
    {
        SetDeviceLocale(locale);
        EXPECT_EQ(LocalizationInfoAsset::CurrentLanguage(), language) << locale;
    }
    EXPECT_EQ(LocalizationManager::GetTranslation("hint"), "Tipp");
    // Following the device must not count as a choice, or a later change of its locale would go
    // unnoticed.
    EXPECT_FALSE(preferences.HasKey("PreferredLanguage"));

    Choose(Turkish);
    EXPECT_EQ(preferences.GetInt("PreferredLanguage"), 37);
    EXPECT_EQ(LocalizationManager::GetTranslation("hint"), "ipucu ISIK");
}

TEST_F(Localization, AStoredLanguageThatIsUnusableCostsNoError)
{
    SetDeviceLocale("de_DE");
    // Text where a number belongs reads as no choice at all, so the device's German applies.
    preferences.SetString("PreferredLanguage", "Turkish");
    EXPECT_EQ(LocalizationManager::GetTranslation("hint"), "Tipp");

    // Greek is a known language without phrases and -7 is no language. Both lead to English, not
    // to the device's German.
    for (const int number : {static_cast<int>(Greek), -7})
    {
        preferences.SetInt("PreferredLanguage", number);
        EXPECT_EQ(LocalizationManager::GetTranslation("hint"), "Hint");
        EXPECT_EQ(LocalizationManager::GetCultureInfo().Code(), "en-US");
    }
    // Each round asks twice but logs once, which makes two messages and not four.
    EXPECT_EQ(log.Count("Language isn't supported, fallback language will be used --> English"), 2);
}

TEST_F(Localization, OnlyACellWithNeitherTextNorAssetFallsBackToEnglish)
{
    Choose(German);
    EXPECT_EQ(LocalizationManager::GetTranslation("badge"), "Badge");
    EXPECT_EQ(LocalizationManager::GetAsset<Picture>("badge"), Picture("ui/english"));
    // A language that is named outright gets no fallback.
    EXPECT_FALSE(LocalizationManager::GetAsset<Picture>("badge", German));

    Choose(Turkish);
    // The Turkish cell has a picture, so it counts as filled and its missing text stays empty.
    EXPECT_EQ(LocalizationManager::GetTranslation("badge"), "");
    EXPECT_EQ(LocalizationManager::GetAsset<Picture>("badge"), Picture("ui/turkish"));
    EXPECT_THROW(LocalizationManager::GetAsset<Font>("badge"), std::runtime_error);
}

TEST_F(Localization, FillsPlaceholdersInOrderAndRemembersTheirValues)
{
    // "n" is filled before "unit", so the "{n}" that "unit" brings in is left as it is. "{N}"
    // isn't declared and stays too, and "~" turns into a no-break space.
    EXPECT_EQ(LocalizationManager::GetTranslation("score"), "1\u00a0of 1 {N}\n{n}th");
    EXPECT_EQ(LocalizationManager::GetTranslation("score", "n", 12), "12\u00a0of 12 {N}\n{n}th");
    // Only "unit" is passed, yet the 12 of the call before is still used.
    EXPECT_EQ(LocalizationManager::GetTranslation("score", "unit", ""), "12\u00a0of 12 {N}\n");
    EXPECT_EQ(LocalizationManager::GetTranslation("score", "N", "x"), "12\u00a0of 12 {N}\n");
    // The new value puts "{n}{unit}" in the text. "n" has had its turn, so "{n}" remains, while
    // "{unit}" is replaced next by the remembered empty text.
    EXPECT_EQ(LocalizationManager::GetTranslation("score", "n", "{n}{unit}"), "{n}\u00a0of {n} {N}\n");
}

TEST_F(Localization, NamesWhatItCannotFind)
{
    EXPECT_EQ(LocalizationManager::GetTranslation("nothing", "n", 1), "");
    EXPECT_FALSE(LocalizationManager::GetAsset<Font>(""));
    EXPECT_EQ(LocalizationManager::GetCultureInfo(Greek), nullptr);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("There is no such key! --> nothing", "Key cannot be null!",
                                              "GetCultureInfo() --> Requested language (Greek) doesn't exist!"));
}

TEST_F(Localization, AChangeReachesEachLivingListenerOnceAndThenTheEvent)
{
    std::vector<std::string> heard;
    auto& listeners = LocalizationManager::GetLocalizationInfoAsset().LanguageChangeListeners;
    // This listener goes with its scene and never signs off. It must be skipped afterwards.
    listeners.Add(Make<Screen>(heard));
    LoadScene("Next");

    auto& screen = Make<Screen>(heard);
    listeners.Add(screen);
    // Added twice on purpose: it may still be heard only once.
    listeners.Add(screen);
    LocalizationManager::LanguageSet.Subscribe(screen, [&](CustomSystemLanguage to) { heard.push_back(NameOf(to)); });

    Choose(German);
    EXPECT_THAT(heard, ElementsAre("Tipp", "German"));
}

TEST(PhraseFile, RefusesWhatIsMalformedAndSaysWhere)
{
    const std::pair<const char*, const char*> faults[] = {
        {"en: Hello", "Line 1 of the phrases: a text stands before the first key"},
        {"[a]\n\n[a]", "Line 3 of the phrases: the key \"a\" is given twice"},
        {"[a", "closing bracket"},
        {"[]", "not a name"},
        {"[a] N=1", "not a name"},
        {"[a]\nxx: Hello", "no language \"xx\""},
        {"[a]\nde: Eins\nde: Zwei", "\"de\" is given twice in \"a\""},
        {"[a]\nde.sound: click", "no asset kind \"sound\""},
        {"[a]\nde.font: Sans", "lacks its weight"},
        {"[a]\nde.font: Sans | bold | de", "not a number"},
    };
    for (const auto& fault : faults)
        EXPECT_THAT([&] { LocalizationInfoAsset asset(fault.first); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(fault.second)));
}
} // namespace Zelmor::Glinterra
