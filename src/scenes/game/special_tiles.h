// The looks of the special tiles, and the panel that explains one the first time it comes.
#pragma once

#include "engine/scene/object.h"
#include "game/level/level_data.h"

#include <vector>

namespace Zelmor::Glinterra
{
struct Zelmor_SpecialTileData;
class Zelmor_UiManager;

std::vector<Zelmor_SpecialTileData> SpecialTileTemplates();
void BuildSpecialTileInfo(Object& root, Zelmor_UiManager& ui);
/// A tile that carries the special tile as it looks on the board, fitted into a square of that size: for the
/// explanations, since the one on the board may lie under them.
Object& BuildSpecialTileSample(Object& parent, SpecialTileKind type, float size);
} // namespace Zelmor::Glinterra
