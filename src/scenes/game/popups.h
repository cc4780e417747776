// The level's small popups: time up, gems for an ad, home or retry, and the rating.
#pragma once

#include "scenes/game/level.h"

class Button;

namespace Zelmor::Glinterra
{
class GemPopupPopupWindow;

/// Also the menu's. `openGemPopup` is the wallet's button.
GemPopupPopupWindow& BuildGemPopup(Object& parent, Button& openGemPopup);
/// `openGemPopup` is the gem counter's button.
void BuildLevelPopups(const LevelParts& level, Button& openGemPopup);
} // namespace Zelmor::Glinterra
