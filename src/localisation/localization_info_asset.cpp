/*
 * Keeps the chosen language in the preferences and looks up phrases by key in the language in use.
 * The choice is stored as a number and read again on each request, so nothing here caches it.
 * Setting it stores first and announces second, and a lookup that fails still yields an empty
 * phrase and translation.
 */
#include "localisation/localization_info_asset.h"

#include "engine/base/log.h"
#include "localisation/phrase_file.h"
#include "platform/device/device.h"
#include "platform/preferences/preferences.h"
#include "platform/services.h"

#include <algorithm>

namespace Zelmor::Glinterra
{
namespace
{
constexpr std::string_view PREFERRED_LANGUAGE_KEY = "PreferredLanguage";

CustomSystemLanguage DeviceLanguageOrEnglish()
{
    const auto languages = SupportedLanguages();
    const std::string code = platform::Use<platform::Device>().Language();
    // The code must match in full, or English is used.
    const auto found = std::ranges::find(languages, code, &SupportedLanguage::deviceCode);
    return found == languages.end() ? CustomSystemLanguage::English : found->language;
}
} // namespace

LocalizationInfoAsset::LocalizationInfoAsset(std::string_view source)
{
    // If a key occurs twice, emplace keeps the first phrase.
    for (const auto& phrase : PhraseFile::Parse(source))
        phraseInfoDict.emplace(phrase.key, phrase);
}

CustomSystemLanguage LocalizationInfoAsset::CurrentLanguage()
{
    // Computed on each call and never stored, so the language follows the device until the player
    // picks one.
    const int withoutChoice = static_cast<int>(DeviceLanguageOrEnglish());
    return CustomSystemLanguage{platform::Use<platform::Preferences>().GetInt(PREFERRED_LANGUAGE_KEY, withoutChoice)};
}

CustomSystemLanguage LocalizationInfoAsset::ShownLanguage()
{
    const CustomSystemLanguage language = CurrentLanguage();
    // A stored number may name a language without support, which CurrentLanguage returns
    // unchanged.
    return IsLanguageSupported(language) ? language : FallbackLanguage();
}

bool LocalizationInfoAsset::IsLanguageSupported(CustomSystemLanguage language)
{
    return FindSupportedLanguage(language) != nullptr;
}

void LocalizationInfoAsset::SetMenuLanguage(CustomSystemLanguage language)
{
    // Must precede the notification, or listeners that ask for the language would still get the
    // old one.
    platform::Use<platform::Preferences>().SetInt(PREFERRED_LANGUAGE_KEY, static_cast<int>(language));
    LanguageChangeListeners.Notify();
    if (LanguageSet)
        LanguageSet(MenuLanguage());
}

PhraseInfo* LocalizationInfoAsset::GetPhraseInfo(std::string_view key)
{
    const auto found = phraseInfoDict.find(key);
    if (found != phraseInfoDict.end())
        return &found->second;

    if (key.empty())
        Log::Error("Key cannot be null!");
    else
        Log::Error("There is no such key! --> {}", key);
    return nullptr;
}

const TranslationInfo& LocalizationInfoAsset::GetTranslationInfo(std::string_view key, PhraseInfo*& phrase)
{
    phrase = GetPhraseInfo(key);
    if (!phrase)
    {
        // phrase is never null on return, so callers can use it even for an unknown key.
        phrase = &PhraseInfo::Empty();
        return TranslationInfo::Empty();
    }
    const TranslationInfo& cell = phrase->GetTranslationInfo(MenuLanguage());
    // A phrase not yet translated appears in the fallback language.
    return cell.IsEmpty() ? phrase->GetTranslationInfo(FallbackLanguage()) : cell;
}
} // namespace Zelmor::Glinterra
