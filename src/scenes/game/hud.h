// The panels above and below the board.
#pragma once

#include "scenes/game/level.h"

class Button;

namespace Zelmor::Glinterra
{
inline constexpr float TOP_PANEL_HEIGHT = 186;
inline constexpr float BOTTOM_PANEL_HEIGHT = 122;

struct HudParts
{
    Object& topPanel;
    /// Between the board and the banner: the place of the boosters.
    Object& bottomPanel;
    Button& pauseButton;
    Object& gemCounter;
};

HudParts BuildHud(Object& root, const LevelParts& level);
} // namespace Zelmor::Glinterra
