#include "localisation/localization_manager.h"

#include "engine/base/assets.h"

namespace Zelmor::Glinterra
{
namespace
{
constexpr std::string_view PHRASE_FILE = "phrases.txt";

void ReplaceAll(std::string& text, std::string_view placeholder, std::string_view value)
{
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}
} // namespace

Event<CustomSystemLanguage> LocalizationManager::LanguageSet;
std::unique_ptr<LocalizationInfoAsset> LocalizationManager::localizationInfoAsset;

LocalizationInfoAsset& LocalizationManager::GetLocalizationInfoAsset()
{
    if (!localizationInfoAsset)
        SetLocalizationInfoAsset(std::make_unique<LocalizationInfoAsset>(Assets::Read(PHRASE_FILE)));
    return *localizationInfoAsset;
}

void LocalizationManager::SetLocalizationInfoAsset(std::unique_ptr<LocalizationInfoAsset> asset)
{
    localizationInfoAsset = std::move(asset);
    if (localizationInfoAsset)
        localizationInfoAsset->LanguageSet = [](CustomSystemLanguage language) { LanguageSet.Raise(language); };
}

const TranslationInfo& LocalizationManager::GetTranslationInfo(std::string_view key, PhraseInfo*& phrase)
{
    return GetLocalizationInfoAsset().GetTranslationInfo(key, phrase);
}

const TranslationInfo& LocalizationManager::GetTranslationInfo(std::string_view key)
{
    PhraseInfo* phrase = nullptr;
    return GetTranslationInfo(key, phrase);
}

std::string LocalizationManager::GetTranslation(std::string_view key)
{
    return GetTranslation(key, nullptr);
}

std::string LocalizationManager::GetTranslation(std::string_view key, const ParameterSetter& setParameters)
{
    PhraseInfo* phrase = nullptr;
    const TranslationInfo& cell = GetTranslationInfo(key, phrase);
    if (setParameters)
        setParameters(*phrase, cell);
    return GetTranslation(*phrase, cell);
}

std::string LocalizationManager::GetTranslation(std::string_view key, std::string_view parameter, int value)
{
    return GetTranslation(key, parameter, std::to_string(value));
}

std::string LocalizationManager::GetTranslation(std::string_view key, std::string_view parameter,
                                                std::string_view value)
{
    return GetTranslation(
        key, [&](PhraseInfo& phrase, const TranslationInfo&) { phrase.SetParameterValue(parameter, value); });
}

std::string LocalizationManager::GetTranslation(const PhraseInfo& phrase, const TranslationInfo& cell)
{
    std::string text = cell.RawTranslation();
    for (const ParameterInfo& parameter : phrase.ParameterInfos())
        ReplaceAll(text, '{' + parameter.name + '}', parameter.value);
    return text;
}

const CultureInfo* LocalizationManager::GetCultureInfo(CustomSystemLanguage language)
{
    const CultureInfoItem* item = GetLocalizationInfoAsset().CultureInfos.GetCultureInfoItem(language);
    return item ? &item->cultureInfo : nullptr;
}

const CultureInfo& LocalizationManager::GetCultureInfo()
{
    return *GetCultureInfo(LocalizationInfoAsset::ShownLanguage());
}
} // namespace Zelmor::Glinterra
