// Keeps a screen's fixed labels, pictures and fonts in the player's language.
#pragma once

#include "engine/scene/component.h"
#include "localisation/language_change_listener.h"
#include "localisation/phrase_key.h"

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
};

class Localizator final : public Component, public ILanguageChangeListener
{
public:
    /// Applies the entries in order. It runs by itself on being enabled and when the language changes.
    void UpdateLocalization();
    void OnLanguageChanged() override { UpdateLocalization(); }

    std::vector<LocalizatorInfo> localizatorInfos;

private:
    void OnEnable() override;
    void OnDisable() override;
};
} // namespace Zelmor::Glinterra
