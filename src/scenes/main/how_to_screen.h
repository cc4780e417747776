// The illustrated rules: moves, boosters and special tiles.
#pragma once

#include "scenes/main/menu_parts.h"

namespace Zelmor::Glinterra
{
void BuildHowToScreen(const MenuParts& menu);
} // namespace Zelmor::Glinterra
