// The menu's tab bar and wallet.
#pragma once

#include "scenes/main/menu_parts.h"

namespace Zelmor::Glinterra
{
TabBarParts BuildTabBar(Object& parent, Zelmor_Main& main, const HomeParts& home);
} // namespace Zelmor::Glinterra
