/*
 * Merges one JSON value into another by recursion: {"a":[3]} laid over {"a":[1],"b":2} gives
 * {"a":[1,3],"b":2}.
 */
#include "core/saves/serialization_helper.h"

namespace Zelmor::ZelmorLibs::Utils
{
void Populate(Json& target, const Json& source)
{
    if (target.is_object() && source.is_object())
    {
        // A name that the target lacks is first added as null, then replaced.
        for (const auto& [name, value] : source.items())
            Populate(target[name], value);
    }
    else if (target.is_array() && source.is_array())
    {
        target.insert(target.end(), source.begin(), source.end());
    }
    else
    {
        target = source;
    }
}
} // namespace Zelmor::ZelmorLibs::Utils
