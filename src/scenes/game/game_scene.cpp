#include "scenes/game/game_scene.h"

namespace Zelmor::Glinterra
{
void BuildGameScene(Object&) {}
} // namespace Zelmor::Glinterra
