// Reads back the board that Data::SaveLevel stored when the player left a level.
#pragma once

#include "game/level/level_data.h"

#include <span>
#include <vector>

namespace Zelmor::Glinterra
{
/// The entries of a level whose tiles were still on the board, with the saved positions and special tiles.
/// Throws LevelError when what is stored can't be a board of that level.
std::vector<Zelmor_LevelData> LoadSavedTiles(std::span<const Zelmor_LevelData> level);
} // namespace Zelmor::Glinterra
