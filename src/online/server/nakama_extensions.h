// Dates as the game server counts them.
#pragma once

#include <chrono>

namespace Zelmor::Glinterra::NakamaExtensions
{
/// Whole seconds since 1970-01-01.
inline std::int64_t GetDateTimeAsSeconds(std::chrono::system_clock::time_point dateTime)
{
    return std::chrono::duration_cast<std::chrono::seconds>(dateTime.time_since_epoch()).count();
}
} // namespace Zelmor::Glinterra::NakamaExtensions
