// The panel of a won level: its star meter, the gem multiplier and the buttons that lead on.
#pragma once

#include "scenes/game/level.h"

namespace Zelmor::Glinterra
{
void BuildLevelEndPanel(Object& root, const LevelParts& level);
} // namespace Zelmor::Glinterra
