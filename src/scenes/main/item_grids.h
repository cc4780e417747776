// The grids of tile sets, backgrounds and avatars, and which of them a new player has.
#pragma once

class Object;

namespace Zelmor::Glinterra
{
void BuildTileSetGrid(Object& parent);
void BuildBackgroundGrid(Object& parent);
void BuildAvatarGrid(Object& parent);
} // namespace Zelmor::Glinterra
