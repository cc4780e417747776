// The row of boosters at the foot of a level, and the dialog that sells them.
#pragma once

#include "scenes/game/level.h"

namespace Zelmor::Glinterra
{
class Zelmor_Booster;

Zelmor_Booster& BuildBoosterBar(Object& root, Object& bottomPanel, const LevelParts& level);
} // namespace Zelmor::Glinterra
