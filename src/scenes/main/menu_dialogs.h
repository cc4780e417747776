// The menu's two plain questions: whether to quit, and to choose more tile sets.
#pragma once

#include "scenes/main/menu_parts.h"

namespace Zelmor::Glinterra
{
void BuildExitDialog(const MenuParts& menu);
void BuildTooFewSetsDialog(const MenuParts& menu);
} // namespace Zelmor::Glinterra
