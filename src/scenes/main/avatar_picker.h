// The window in which the duel's entry window lets the player pick an avatar.
#pragma once

#include "scenes/main/menu_parts.h"

namespace Zelmor::Glinterra
{
SelectAvatarWindow& BuildAvatarPicker(Object& parent);
} // namespace Zelmor::Glinterra
