// What every scene with a board has: the level's managers, the scenery, the camera and the board itself.
#pragma once

#include "engine/base/geometry.h"

class Object;

namespace Zelmor::Glinterra
{
class Zelmor_BoardManager;
class Zelmor_GameManager;
class Zelmor_LevelGenerator;
class Zelmor_UiManager;

/// The camera shows this many stage units for one unit of its world, on every screen.
inline constexpr float STAGE_UNITS_PER_WORLD_UNIT = 100;

struct LevelParts
{
    Zelmor_GameManager& controller;
    /// Build popups under its `popupWindowParent`, and windows under its `windowParent`.
    Zelmor_UiManager& ui;
    Zelmor_BoardManager& board;
    Zelmor_LevelGenerator& generator;
};

/// The board is as large as fits on the stage without `margins`, with a path round its outside.
LevelParts BuildLevel(Object& root, Insets margins);
} // namespace Zelmor::Glinterra
