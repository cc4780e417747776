// Builds the scene "Game".
#pragma once

class Object;

namespace Zelmor::Glinterra
{
void BuildGameScene(Object& root);
} // namespace Zelmor::Glinterra
