// Checks the packaged phrases and opponent names.
#include "engine/base/assets.h"
#include "localisation/localization_key.h"
#include "localisation/localization_manager.h"
#include "localisation/phrase_file.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

namespace Zelmor::Glinterra
{
namespace
{
// Collects the names between braces. A multiset ignores their order, which differs between
// languages, but keeps repeats: "{n} of {n}" gives "n" twice. Without a closing brace the name
// runs to the end of the text.
std::multiset<std::string> PlaceholdersIn(const std::string& text)
{
    std::multiset<std::string> names;
    for (auto open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1))
        names.insert(text.substr(open + 1, text.find('}', open) - open - 1));
    return names;
}

// Lays the text out in the main font of the given language. Only the glyph flag is read, so the
// size of the box doesn't affect the result.
bool LacksGlyphs(std::string_view text, CustomSystemLanguage language)
{
    const Font font = LocalizationManager::GetAsset<Font>(LocalizationKey::font_main, language).value();
    return LayOutText(text, {.font = font}, {2000, 2000}).lacksGlyphs;
}

const auto& AllPhrases()
{
    return LocalizationManager::GetLocalizationInfoAsset().PhraseInfoDict();
}
} // namespace

TEST(Phrases, EveryLanguageHasEveryPhraseWithItsPlaceholders)
{
    for (const auto& [key, phrase] : AllPhrases())
    {
        const TranslationInfo& english = phrase.GetTranslationInfo(CustomSystemLanguage::English);
        const auto placeholders = PlaceholdersIn(english.RawTranslation());
        // The count must be exactly one: zero means an undeclared name, and two a name declared
        // twice.
        for (const std::string& name : placeholders)
            EXPECT_EQ(std::ranges::count(phrase.ParameterInfos(), name, &ParameterInfo::name), 1)
                << key << " doesn't declare " << name;

        for (const SupportedLanguage& entry : SupportedLanguages())
        {
            const TranslationInfo& cell = phrase.GetTranslationInfo(entry.language);
            // The cell is read directly, so a gap can't hide behind the English fallback.
            EXPECT_FALSE(cell.IsEmpty()) << key << " lacks " << entry.column;
            EXPECT_EQ(PlaceholdersIn(cell.RawTranslation()), placeholders) << key << " in " << entry.column;
        }
    }
}

TEST(Phrases, TheInstalledFontsHaveEveryGlyph)
{
    // A private-use character that the fonts aren't expected to have. If the check couldn't detect
    // even this one, the loop below would pass without proving anything.
    ASSERT_TRUE(LacksGlyphs("\U00100000", CustomSystemLanguage::English));
    for (const auto& [key, phrase] : AllPhrases())
        for (const SupportedLanguage& entry : SupportedLanguages())
            EXPECT_FALSE(LacksGlyphs(phrase.GetTranslationInfo(entry.language).RawTranslation(), entry.language))
                << key << " in " << entry.column;
}

TEST(Phrases, TheLevelCaptionSurvivesLosingItsBlanks)
{
    // A missing key makes at() throw, which fails the test.
    const PhraseInfo& phrase = AllPhrases().at(std::string(LocalizationKey::menu_level.Name()));
    // Only the ordinary blank is counted, so a no-break space may still separate the parts of the
    // caption.
    for (const SupportedLanguage& entry : SupportedLanguages())
        EXPECT_EQ(std::ranges::count(phrase.GetTranslationInfo(entry.language).RawTranslation(), ' '), 0)
            << entry.column;
}

TEST(Phrases, TheFileIsSortedByKey)
{
    const auto phrases = PhraseFile::Parse(Assets::Read("phrases.txt"));
    // Finds the first key that is smaller than the one before it. With "a, c, b" that is "b", the
    // one to move.
    const auto misplaced = std::ranges::is_sorted_until(phrases, {}, &PhraseFile::Phrase::key);
    // The message is built only on failure, when there is an element to name, so the end is never
    // dereferenced.
    EXPECT_TRUE(misplaced == phrases.end()) << misplaced->key << " belongs further up";
}

TEST(OpponentNames, AreDistinctAndLegible)
{
    const std::vector<std::string> names = nlohmann::json::parse(Assets::Read("AINames/names.json")).at("names");
    ASSERT_FALSE(names.empty());
    // A set drops repeats, so a name given twice makes it smaller than the list.
    EXPECT_EQ(std::set(names.begin(), names.end()).size(), names.size());
    // The names are checked against the English font alone, as they aren't translated.
    for (const std::string& name : names)
        EXPECT_FALSE(LacksGlyphs(name, CustomSystemLanguage::English)) << name;
}
} // namespace Zelmor::Glinterra
