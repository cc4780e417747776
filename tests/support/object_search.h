// Reaches an object of a scene by its name, for what a test needs that no component field holds.
#pragma once

#include "engine/scene/object.h"

#include <string_view>

/// The first object of that name below the root, at any depth. Throws when there is none.
Object& FindNamed(const Object& root, std::string_view name);
