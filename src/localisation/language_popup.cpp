/*
 * Fills the picker's slots once at the start: each gets a language's name, its font if there is
 * one, and a click handler that selects it through the controller.
 */
#include "localisation/language_popup.h"

#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "localisation/language_controller.h"
#include "localisation/localization_key.h"
#include "localisation/localization_manager.h"

#include <set>

namespace Zelmor::Glinterra
{
namespace
{
// The set sorts by enum number, not table order: Czech (7) precedes English (10). Slots follow
// this order.
std::set<CustomSystemLanguage> LanguagesByNumber()
{
    std::set<CustomSystemLanguage> languages;
    for (const SupportedLanguage& entry : SupportedLanguages())
        languages.insert(entry.language);
    return languages;
}
} // namespace

void LanguagePopup::ActivateLanguageBG(Image& background)
{
    // Hiding comes first, so choosing the highlighted slot again leaves it visible.
    if (currentSelectedImage)
        currentSelectedImage->Owner().SetActive(false);
    background.Owner().SetActive(true);
    currentSelectedImage = background;
}

void LanguagePopup::OnStart()
{
    std::size_t slot = 0;
    for (const CustomSystemLanguage language : LanguagesByNumber())
    {
        // at() throws if the scene has fewer slots than there are languages.
        Label& name = *languageTexts.at(slot);
        name.SetText(LanguageController::NativeNameOf(language));
        if (const auto font = LocalizationManager::GetAsset<Font>(LocalizationKey::font_main, language))
            name.SetFont(*font);

        languageButtons.at(slot)->clicked.Subscribe(
            *this, [this, language] { languageController->LanguageSelected(language); });
        if (language == LocalizationInfoAsset::ShownLanguage())
            ActivateLanguageBG(*languageButtonBGs.at(slot));
        ++slot;
    }
}
} // namespace Zelmor::Glinterra
