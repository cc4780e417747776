// The looks of the special tiles, and the panel that explains one the first time it comes.
#pragma once

#include "engine/scene/object.h"

#include <vector>

namespace Zelmor::Glinterra
{
struct Zelmor_SpecialTileData;
class Zelmor_UiManager;

std::vector<Zelmor_SpecialTileData> SpecialTileTemplates();
void BuildSpecialTileInfo(Object& root, Zelmor_UiManager& ui);
} // namespace Zelmor::Glinterra
