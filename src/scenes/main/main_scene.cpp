#include "scenes/main/main_scene.h"

namespace Zelmor::Glinterra
{
void BuildMainScene(Object&) {}
} // namespace Zelmor::Glinterra
