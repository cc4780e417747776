/*
 * Finds the keys on either side of a time by binary search and blends their values along the later
 * key's curve.
 */
#include "engine/motion/keyframes.h"

#include "engine/base/geometry.h"

#include <algorithm>

float Sample(const std::vector<Keyframe>& keys, float time)
{
    // The first key after `time`, so `next` is strictly later than `previous` and the division
    // below is never by zero, even with two keys at one time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin())
        return next->value;
    const Keyframe& previous = *std::prev(next);
    if (next == keys.end())
        return previous.value;
    const float progress = (time - previous.time) / (next->time - previous.time);
    return Lerp(previous.value, next->value, Evaluate(next->ease, progress));
}
