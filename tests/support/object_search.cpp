/*
 * Searches depth-first: a child is compared first, then all below it, then its next sibling, which
 * decides between duplicate names. The root's own name is never compared.
 */
#include "support/object_search.h"

#include <stdexcept>
#include <string>

namespace
{
Object* FindBelow(const Object& root, std::string_view name)
{
    for (const auto& child : root.Children())
    {
        if (child->Name() == name)
            return child.get();
        if (Object* found = FindBelow(*child, name))
            return found;
    }
    return nullptr;
}
} // namespace

Object& FindNamed(const Object& root, std::string_view name)
{
    if (Object* found = FindBelow(root, name))
        return *found;
    throw std::runtime_error("No object " + std::string(name));
}
