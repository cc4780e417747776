// The duel tab: the player's nickname, avatar and record, the duel tickets, and the way into a duel.
#pragma once

#include "scenes/main/menu_parts.h"

namespace Zelmor::Glinterra
{
class DuelAvatarSelectionWindow;

/// Also the first run's window that asks for a nickname and an avatar.
DuelAvatarSelectionWindow& BuildDuelScreen(const MenuParts& menu);
/// The popup that says once that duels are open, and the guided walk to the duel tab.
void BuildDuelIntroductions(const MenuParts& menu);
} // namespace Zelmor::Glinterra
