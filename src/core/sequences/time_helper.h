// The clocks that a sequence can count by.
#pragma once

#include "engine/time/time.h"

#include <functional>

namespace Zelmorworks::ZelmorLibs::Utilities::TimeHelper
{
/// Gives the seconds to count for the current frame.
using TimeStep = std::function<float()>;

inline const TimeStep& DeltaTimeFunc()
{
    static const TimeStep STEP = Time::Delta;
    return STEP;
}

inline const TimeStep& UnscaledDeltaTimeFunc()
{
    static const TimeStep STEP = Time::UnscaledDelta;
    return STEP;
}

inline const TimeStep& FixedDeltaTimeFunc()
{
    static const TimeStep STEP = [] { return Time::FIXED_DELTA; };
    return STEP;
}
} // namespace Zelmorworks::ZelmorLibs::Utilities::TimeHelper
