// How the remaining tiles move after a removal. Level files store the numbers.
#pragma once

namespace Zelmor::Glinterra
{
enum class GravityType
{
    NONE = 0,
    RIGHT = 1,
    LEFT = 2,
    DOWN = 3,
    UP = 4,
    CLOCKWISE = 5,
    COUNTERCLOCKWISE = 6,
    RANDOM = 7,
    RIGHT_AND_LEFT = 8,
    UP_AND_DOWN = 9,
};
} // namespace Zelmor::Glinterra
