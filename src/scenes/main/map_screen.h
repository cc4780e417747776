// The level map behind the home screen.
#pragma once

namespace Zelmor::Glinterra
{
struct MenuParts;

void BuildLevelMap(const MenuParts& menu);
} // namespace Zelmor::Glinterra
