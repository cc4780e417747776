// The kinds of ad that a network shows.
#pragma once

namespace platform
{
enum class AdFormat
{
    Banner,
    Interstitial,
    Rewarded,
};

inline constexpr unsigned AD_FORMAT_COUNT = 3;
} // namespace platform
