// Builds the scene "Tutorial": the first level, with a guide that leads the player through it pair by pair.
#pragma once

class Object;

namespace Zelmor::Glinterra
{
void BuildTutorialScene(Object& root);
} // namespace Zelmor::Glinterra
