// The panel in which tile sets, backgrounds and avatars are chosen and unlocked.
#pragma once

#include "scenes/main/menu_parts.h"

namespace Zelmor::Glinterra
{
void BuildCustomizationPanel(const MenuParts& menu);
} // namespace Zelmor::Glinterra
