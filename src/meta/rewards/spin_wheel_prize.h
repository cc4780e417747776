// What the wheel's slices give. The value is the slice's number on the wheel.
#pragma once

#include <string_view>

namespace Zelmor::Glinterra
{
enum class SpinWheelPrize
{
    HINT = 1,
    UNLOCK_AVATAR = 2,
    TEN_GEMS = 3,
    FREEZE = 4,
    REDUCE_COOLDOWN = 5,
    BOMB = 6,
    FIFTEENGEMS = 7,
    UNLOCK_BACKGROUND = 8,
    SHUFFLE = 9,
    TICKET = 10,
    FIVE_GEMS = 11,
    /// No prize.
    UNKNOWN = 12,
};

inline constexpr int SPIN_WHEEL_PRIZE_COUNT = 12;

std::string_view NameOf(SpinWheelPrize prize);
} // namespace Zelmor::Glinterra
