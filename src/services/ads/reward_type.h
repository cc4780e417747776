// What a rewarded ad pays.
#pragma once

enum class RewardType
{
    BOOSTER,
    DOUBLESTAR,
    GEMS,
    TIME,
    EXTRA_GIFT,
    EXTRA_DUEL,
};
