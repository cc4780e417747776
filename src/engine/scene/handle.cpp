/*
 * Throws on behalf of every empty Handle, whatever its target type.
 */
#include "engine/scene/handle.h"

#include <stdexcept>

void ThrowEmptyHandle()
{
    throw std::logic_error("A reference that was never set, or whose target is gone, was used");
}
