// Builds the scene "Splash".
#pragma once

class Object;

namespace Zelmor::Glinterra
{
void BuildSplashScene(Object& root);
} // namespace Zelmor::Glinterra
