// Builds the scene "Main".
#pragma once

class Object;

namespace Zelmor::Glinterra
{
void BuildMainScene(Object& root);
} // namespace Zelmor::Glinterra
