// Shows the current language by its native name, and makes a picked language the current one.
#pragma once

#include "engine/ui/label.h"
#include "localisation/custom_system_language.h"

namespace Zelmor::Glinterra
{
class LanguageController final : public Component
{
public:
    /// What a language calls itself. One that has no entry is named like the fallback language.
    static std::string_view NativeNameOf(CustomSystemLanguage language);

    void UpdateContent(CustomSystemLanguage language);
    void LanguageSelected(CustomSystemLanguage language);

    Widget<Label> currentLanguageText{"currentLanguageText"};

private:
    void OnStart() override;
};
} // namespace Zelmor::Glinterra
