// Turns a recipe into a level.
#pragma once

#include "engine/base/random.h"
#include "game/level/level.h"
#include "recipe_book.h"

#include <vector>

namespace Zelmor::Glinterra
{
/// Deals the pairs in an order in which they can be taken off again, so that a board starts with a way through.
Zelmor_Level MakeLevel(const Recipe& recipe, Random& random);

/// A board laid out by hand: `ids` in reading order.
Zelmor_Level MakeLevel(const Recipe& recipe, const std::vector<int>& ids);
} // namespace Zelmor::Glinterra
