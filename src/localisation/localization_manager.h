// Where every screen gets its texts, pictures and fonts in the player's language.
#pragma once

#include "localisation/localization_info_asset.h"
#include "localisation/phrase_key.h"

namespace Zelmor::Glinterra
{
/// Main thread only. A key that is empty or unknown logs an error and gives no text and no asset.
class LocalizationManager
{
public:
    using ParameterSetter = std::function<void(PhraseInfo&, const TranslationInfo&)>;

    /// Loads the packaged phrases on first use.
    static LocalizationInfoAsset& GetLocalizationInfoAsset();
    /// Uses other phrases from now on. With null, the packaged ones are loaded afresh when they are next needed.
    static void SetLocalizationInfoAsset(std::unique_ptr<LocalizationInfoAsset> asset);

    static const TranslationInfo& GetTranslationInfo(std::string_view key, PhraseInfo*& phrase);
    static const TranslationInfo& GetTranslationInfo(std::string_view key);

    /// Placeholders take the values last set on the phrase, or their defaults.
    static std::string GetTranslation(std::string_view key);
    static std::string GetTranslation(std::string_view key, const ParameterSetter& setParameters);
    /// `GetTranslation(LocalizationKey::menu_level, LocalizationParameter::menu_level_n, 12)`
    static std::string GetTranslation(std::string_view key, std::string_view parameter, int value);
    static std::string GetTranslation(std::string_view key, std::string_view parameter, std::string_view value);
    static std::string GetTranslation(const PhraseInfo& phrase, const TranslationInfo& cell);

    /// Throws when the asset is not a T.
    template <typename T>
    static std::optional<T> GetAsset(std::string_view key)
    {
        return GetTranslationInfo(key).AssetAs<T>();
    }

    /// The asset of that language's own cell, without the fallback for an empty one.
    template <typename T>
    static std::optional<T> GetAsset(std::string_view key, CustomSystemLanguage language)
    {
        const PhraseInfo* phrase = GetLocalizationInfoAsset().GetPhraseInfo(key);
        return phrase ? phrase->GetTranslationInfo(language).AssetAs<T>() : std::nullopt;
    }

    /// Null, with an error logged, for a language that is not supported.
    static const CultureInfo* GetCultureInfo(CustomSystemLanguage language);
    /// The culture of the language that the texts are in.
    static const CultureInfo& GetCultureInfo();

    /// Raised after a change of language, once the listeners have heard of it.
    static Event<CustomSystemLanguage> LanguageSet;

private:
    static std::unique_ptr<LocalizationInfoAsset> localizationInfoAsset;
};
} // namespace Zelmor::Glinterra
