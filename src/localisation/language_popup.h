// The language picker: a slot for each supported language, with the current one highlighted.
#pragma once

#include "engine/scene/component.h"

class Button;
class Image;
class Label;

namespace Zelmor::Glinterra
{
class LanguageController;

class LanguagePopup final : public Component
{
public:
    /// Moves the highlight. The scene calls it from each slot's button, with that slot's background.
    void ActivateLanguageBG(Image& background);

    Handle<LanguageController> languageController;
    /// One of each for every entry of SupportedLanguages().
    std::vector<Handle<Button>> languageButtons;
    /// Each is given the font of the language that it names.
    std::vector<Handle<Label>> languageTexts;
    /// Each on an object of its own, inactive at first.
    std::vector<Handle<Image>> languageButtonBGs;
    Handle<Image> currentSelectedImage;

private:
    void OnStart() override;
};
} // namespace Zelmor::Glinterra
