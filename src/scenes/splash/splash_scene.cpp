#include "scenes/splash/splash_scene.h"

namespace Zelmor::Glinterra
{
void BuildSplashScene(Object&) {}
} // namespace Zelmor::Glinterra
