// What the home tab shows over the map: Play, and the buttons that lead to the other screens.
#pragma once

#include "scenes/main/menu_parts.h"

namespace Zelmor::Glinterra
{
HomeParts BuildHomeScreen(Object& parent, Zelmor_Main& main);
} // namespace Zelmor::Glinterra
