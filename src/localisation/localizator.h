// Keeps a screen's fixed labels, pictures and fonts in the player's language.
#pragma once

#include "engine/scene/component.h"
#include "localisation/language_change_listener.h"
#include "localisation/phrase_key.h"

#include <optional>

class Label;

namespace Zelmor::Glinterra
{
enum class LocalizationType
{
    Text = 0,
    Sprite = 10,
    Font = 20,
    Material = 30,
    /// Changes nothing.
    Color = 40,
};

enum class LetterCasing
{
    Default = 0,
    LowerCase = 10,
    UpperCase = 20,
};

struct LocalizatorInfo
{
    /// Makes every enabled Localizator apply its entries again.
    static Event<> RequestLocalizationUpdate;

    PhraseKey key;
    /// A Label or an Image; for a font, also a TextInput. One of the wrong kind is left alone.
    Handle<Component> localizationTarget;
    LocalizationType localizationType = LocalizationType::Text;
    LetterCasing letterCasing = LetterCasing::Default;
    /// Values for the phrase's placeholders, in place of those last set on the phrase.
    std::vector<std::pair<std::string, std::string>> parameters;
    /// For a text that code put on the label: what it showed last. Other words written to the label since end the
    /// entry's hold on it.
    std::optional<std::string> shown;
};

class Localizator final : public Component, public ILanguageChangeListener
{
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    /// Shows the phrase on a label that code writes to, and keeps it in the player's language from then on, as the
    /// label's fixed words are kept. Plain text that code writes to the label afterwards stays as it is.
    static void Show(Label& label, PhraseKey key, Parameters parameters = {});
    static void Show(Label& label, PhraseKey key, std::string_view parameter, int value);

    /// Applies the entries in order. It runs by itself on being enabled and when the language changes.
    void UpdateLocalization();
    void OnLanguageChanged() override { UpdateLocalization(); }

    std::vector<LocalizatorInfo> localizatorInfos;

private:
    /// The entry that puts text on the label, made when there is none.
    LocalizatorInfo& TextEntryOf(Label& label);

    void OnEnable() override;
    void OnDisable() override;
};
} // namespace Zelmor::Glinterra
