#include "localisation/localizator.h"

#include "engine/base/log.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "localisation/localization_manager.h"

#include <algorithm>

namespace Zelmor::Glinterra
{
namespace
{
std::string WithCasing(const std::string& text, LetterCasing casing)
{
    switch (casing)
    {
    case LetterCasing::LowerCase: return LocalizationManager::GetCultureInfo().ToLower(text);
    case LetterCasing::UpperCase: return LocalizationManager::GetCultureInfo().ToUpper(text);
    default: return text;
    }
}

const Font* FontIn(const TranslationInfo& cell)
{
    const auto* richFont = std::get_if<RichTextFontInfoAsset>(&cell.Asset());
    return richFont ? &richFont->font : std::get_if<Font>(&cell.Asset());
}

std::string TranslationOf(const LocalizatorInfo& info)
{
    if (info.parameters.empty())
        return LocalizationManager::GetTranslation(info.key);
    return LocalizationManager::GetTranslation(info.key, [&info](PhraseInfo& phrase, const TranslationInfo&) {
        for (const auto& [name, value] : info.parameters)
            phrase.SetParameterValue(name, value);
    });
}

void ApplyText(Label& label, LocalizatorInfo& info)
{
    if (info.shown && label.Text() != *info.shown)
        return;
    const std::string text = TranslationOf(info);
    if (text.empty())
        return;
    label.SetText(WithCasing(text, info.letterCasing));
    if (info.shown)
        info.shown = label.Text();
}

void ApplySprite(Image& image, PhraseKey key)
{
    if (const auto picture = LocalizationManager::GetAsset<Picture>(key))
        image.SetPicture(*picture);
}

void ApplyFont(Label& label, PhraseKey key)
{
    const TranslationInfo& cell = LocalizationManager::GetTranslationInfo(key);
    if (const Font* font = FontIn(cell))
        label.SetFont(*font);
    if (const auto* richFont = std::get_if<RichTextFontInfoAsset>(&cell.Asset()))
        label.SetTint(richFont->material.tint);
}

void ApplyFont(TextInput& input, PhraseKey key)
{
    const TranslationInfo& cell = LocalizationManager::GetTranslationInfo(key);
    if (const Font* font = FontIn(cell))
        input.label->SetFont(*font);
    else if (cell.HasAsset())
        Log::Error("Not supported for input field!");
}

void ApplyMaterial(Graphic& graphic, PhraseKey key)
{
    if (const auto material = LocalizationManager::GetAsset<Material>(key))
        graphic.SetTint(material->tint);
}

void Apply(LocalizatorInfo& info)
{
    Component* target = info.localizationTarget.Get();
    auto* label = dynamic_cast<Label*>(target);
    auto* image = dynamic_cast<Image*>(target);
    auto* input = dynamic_cast<TextInput*>(target);
    const LocalizationType type = info.localizationType;

    if (type == LocalizationType::Text && label)
        ApplyText(*label, info);
    else if (type == LocalizationType::Sprite && image)
        ApplySprite(*image, info.key);
    else if (type == LocalizationType::Font && label)
        ApplyFont(*label, info.key);
    else if (type == LocalizationType::Font && input)
        ApplyFont(*input, info.key);
    else if (type == LocalizationType::Material && (label || image))
        ApplyMaterial(static_cast<Graphic&>(*target), info.key);
}
} // namespace

Event<> LocalizatorInfo::RequestLocalizationUpdate;

void Localizator::UpdateLocalization()
{
    // An asset of the wrong kind costs only its own entry.
    for (LocalizatorInfo& info : localizatorInfos)
        if (!info.key.IsEmpty())
            Log::Guarded(info.key, [&info] { Apply(info); });
}

void Localizator::Show(Label& label, PhraseKey key, Parameters parameters)
{
    Localizator* localizator = label.Owner().Find<Localizator>();
    if (!localizator)
        localizator = &label.Owner().Add<Localizator>();
    LocalizatorInfo& entry = localizator->TextEntryOf(label);
    entry.key = key;
    entry.parameters = std::move(parameters);
    // Taken as its own whatever the label shows now.
    entry.shown = label.Text();
    Log::Guarded(key, [&entry] { Apply(entry); });
}

void Localizator::Show(Label& label, PhraseKey key, std::string_view parameter, int value)
{
    Show(label, key, {{std::string(parameter), std::to_string(value)}});
}

LocalizatorInfo& Localizator::TextEntryOf(Label& label)
{
    const auto isText = [&label](const LocalizatorInfo& info) {
        return info.localizationType == LocalizationType::Text && info.localizationTarget.Get() == &label;
    };
    if (const auto found = std::ranges::find_if(localizatorInfos, isText); found != localizatorInfos.end())
        return *found;
    return localizatorInfos.emplace_back(
        LocalizatorInfo{.localizationTarget = Handle<Component>(label), .localizationType = LocalizationType::Text});
}

void Localizator::OnEnable()
{
    LocalizationManager::GetLocalizationInfoAsset().LanguageChangeListeners.Add(*this);
    LocalizatorInfo::RequestLocalizationUpdate.Subscribe(*this, &Localizator::UpdateLocalization);
    UpdateLocalization();
}

void Localizator::OnDisable()
{
    LocalizationManager::GetLocalizationInfoAsset().LanguageChangeListeners.Remove(*this);
    LocalizatorInfo::RequestLocalizationUpdate.Unsubscribe(*this);
}
} // namespace Zelmor::Glinterra
