// Seedable random numbers that come out the same on every machine.
#pragma once

#include "engine/base/geometry.h"

#include <cstdint>
#include <iterator>
#include <utility>

class Random
{
public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}

    /// The game's one source, seeded at start-up. Main thread only.
    static Random& Shared();

    /// A generator of its own, seeded from this one.
    Random Fork() { return Random(Next()); }

    /// From `from` up to but not including `below`; `from` when that range is empty.
    int Range(int from, int below);
    float Range(float from, float to);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

    /// One element of a list that is not empty.
    template <typename List>
    auto& Pick(List& list)
    {
        return list[Range(0, static_cast<int>(std::size(list)))];
    }

    template <typename List>
    void Shuffle(List& list)
    {
        for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i)
            std::swap(list[i], list[Range(0, i + 1)]);
    }

private:
    std::uint64_t Next();

    std::uint64_t m_state;
};
