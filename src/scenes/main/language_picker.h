// The popup in which the player picks a language.
#pragma once

class Object;

namespace Zelmor::Glinterra
{
class LanguageController;

/// Returns the picker's panel, inactive: open it with kit::OpenOnClick. It closes itself.
Object& BuildLanguagePicker(Object& parent, LanguageController& controller);
} // namespace Zelmor::Glinterra
