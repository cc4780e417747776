// The settings: switches, language, privacy, support and the maker's pages.
#pragma once

#include "scenes/main/menu_parts.h"

namespace Zelmor::Glinterra
{
void BuildSettingsScreen(const MenuParts& menu);
} // namespace Zelmor::Glinterra
