/*
 * Keeps a label showing the native name of the language in use and passes a picked language on to
 * the localization asset, which stores and announces it.
 */
#include "localisation/language_controller.h"

#include "localisation/localization_manager.h"

namespace Zelmor::Glinterra
{
std::string_view LanguageController::NativeNameOf(CustomSystemLanguage language)
{
    using enum CustomSystemLanguage;
    // Built on the first call. The views point at literals, so callers may keep them.
    static const std::map<CustomSystemLanguage, std::string_view> languageNativeTextDictionary = {
        {English, "ENGLISH"},
        {Turkish, "TÜRKÇE"},
        {German, "DEUTSCH"},
        {Spanish, "ESPAÑOL"},
        {Italian, "ITALIANO"},
        {Portuguese, "PORTUGUÊS"},
        {French, "FRANÇAIS"},
        {Hungarian, "MAGYAR"},
        {Polish, "POLSKI"},
        {Russian, "РУССКИЙ"},
        {Malay, "MELAYU"},
        {Czech, "ČEŠTINA"},
        {Thai, "ภาษาไทย"},
        {ChineseTraditional, "繁體中文"},
        {Korean, "한국어"},
        {Japanese, "日本語"},
        {Arabic, " العربية "},
        {Vietnamese, "TIẾNG VIỆT"},
        {Indonesian, "BAHASA INDONESIA"},
        {Romanian, "Română"},
    };
    const bool isListed = languageNativeTextDictionary.contains(language);
    // The fallback language must have an entry, since at() throws without one.
    return languageNativeTextDictionary.at(isListed ? language : LocalizationInfoAsset::FallbackLanguage());
}

void LanguageController::UpdateContent(CustomSystemLanguage language)
{
    currentLanguageText->SetText(NativeNameOf(language));
}

void LanguageController::LanguageSelected(CustomSystemLanguage language)
{
    // The label is set here because this component doesn't listen for language changes.
    UpdateContent(language);
    LocalizationManager::GetLocalizationInfoAsset().SetMenuLanguage(language);
}

void LanguageController::OnStart()
{
    // If unsupported Arabic were stored, CurrentLanguage would put its name here although the
    // fallback is in use.
    UpdateContent(LocalizationInfoAsset::ShownLanguage());
}
} // namespace Zelmor::Glinterra
