// The pictures of the tile sets and of the avatars, as assets/tiles/sets.txt lists them.
#pragma once

#include "engine/graphics/picture.h"

#include <string_view>
#include <vector>

namespace Zelmor::Glinterra
{
/// The set's thirty pictures: picture k belongs to tile id k + 1. Empty for an unknown set.
std::vector<Picture> LoadTileSet(std::string_view name);

/// Picture k belongs to avatar k + 1.
std::vector<Picture> LoadAvatars();
} // namespace Zelmor::Glinterra
