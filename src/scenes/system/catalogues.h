// The long-lived catalogues of avatars and backgrounds, with their pictures.
#pragma once

class Object;

namespace Zelmor::Glinterra
{
void BuildCatalogues(Object& parent);
} // namespace Zelmor::Glinterra
