// What the board makes copies of: tiles, the path line, stars and the burst of a match.
#pragma once

#include "engine/graphics/picture.h"

class Line;
class Object;

namespace Zelmor::Glinterra
{
class Zelmor_Star;
class Zelmor_Tile;

// These are in the board's plane, in which a cell is GridSize::CELL_SIZE wide.
Zelmor_Tile& BuildTile(Object& parent, Picture picture);
Line& BuildPathLine(Object& parent);
Object& BuildMatchBurst(Object& parent);

/// A picture that can fly to a counter; in stage units.
Zelmor_Star& BuildFlyer(Object& parent, Picture picture, float size);
} // namespace Zelmor::Glinterra
