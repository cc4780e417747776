/*
 * Turns a 64-bit state into whole numbers, fractions and points, so that equal seeds and equal
 * calls give equal results.
 */
#include "engine/base/random.h"

Random& Random::Shared()
{
    static Random shared(0);
    return shared;
}

// SplitMix64. The standard distributions differ between libraries, and level files must not.
std::uint64_t Random::Next()
{
    std::uint64_t bits = m_state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int Random::Range(int from, int below)
{
    // An empty range takes no number, so the sequence doesn't advance.
    if (below <= from)
        return from;
    // Widened first, as the distance between two ints can exceed an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{below} - from);
    return static_cast<int>(from + static_cast<std::int64_t>(Next() % span));
}

float Random::Range(float from, float to)
{
    constexpr int MANTISSA_BITS = 24;
    // The top 24 bits fit a float exactly, and dividing by 16777215 lets the fraction reach both 0
    // and 1.
    return Lerp(from, to, static_cast<float>(Next() >> (64 - MANTISSA_BITS)) / ((1 << MANTISSA_BITS) - 1));
}

Vec2 Random::InsideUnitCircle()
{
    while (true)
    {
        // Braces evaluate left to right, so x gets the first number with every compiler. Points
        // outside the circle are drawn again.
        const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (point.Length() <= 1)
            return point;
    }
}

Vec3 Random::InsideUnitSphere()
{
    while (true)
    {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (point.x * point.x + point.y * point.y + point.z * point.z <= 1)
            return point;
    }
}
