// All phrases by key, and the player's language.
#pragma once

#include "localisation/culture_info.h"
#include "localisation/language_change_listener.h"
#include "localisation/phrase_info.h"

namespace Zelmor::Glinterra
{
class LocalizationInfoAsset
{
public:
    /// Takes the content of a phrase file. Throws std::runtime_error when it is malformed.
    explicit LocalizationInfoAsset(std::string_view source);

    /// The stored choice, else the device's language if it is supported, else English.
    static CustomSystemLanguage CurrentLanguage();
    /// The language that the texts are in: the current one, or the fallback when a stored choice is not supported.
    static CustomSystemLanguage ShownLanguage();
    static CustomSystemLanguage FallbackLanguage() { return PhraseInfo::FALLBACK_LANGUAGE; }
    static bool IsLanguageSupported(CustomSystemLanguage language);

    CustomSystemLanguage MenuLanguage() const { return CurrentLanguage(); }
    /// Stores the choice, tells the listeners and then calls `LanguageSet`.
    void SetMenuLanguage(CustomSystemLanguage language);

    const std::map<std::string, PhraseInfo, std::less<>>& PhraseInfoDict() const { return phraseInfoDict; }
    /// Null, with an error logged, for a key that is empty or unknown.
    PhraseInfo* GetPhraseInfo(std::string_view key);
    /// The current language's cell, or the fallback language's when that is empty. A bad key gives the empty phrase.
    const TranslationInfo& GetTranslationInfo(std::string_view key, PhraseInfo*& phrase);

    const CultureInfoItems CultureInfos;
    LanguageChangeListenerSet LanguageChangeListeners;
    std::function<void(CustomSystemLanguage)> LanguageSet;

private:
    std::map<std::string, PhraseInfo, std::less<>> phraseInfoDict;
};
} // namespace Zelmor::Glinterra
