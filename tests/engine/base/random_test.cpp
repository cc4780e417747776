/*
 * Checks seeded draws against a half-open range.
 */
#include "engine/base/random.h"

#include <gtest/gtest.h>

#include <set>

TEST(Random, CoversItsRangeAndExcludesTheUpperBound)
{
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(random.Range(-2, 3));
    EXPECT_EQ(seen, (std::set{-2, -1, 0, 1, 2}));
    // An empty range gives its lower bound back.
    EXPECT_EQ(random.Range(4, 4), 4);
}
