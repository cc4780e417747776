/*
 * Drives one pool through filling, collecting, running dry and releasing, so each expectation
 * rests on the objects handed out before it.
 */
#include "core/pooling/pooling.h"

#include "support/engine_test.h"

using namespace pooling;
using PoolingTest = EngineTest;

TEST_F(PoolingTest, HandsOutTheEarliestFreeObjectAndGrowsOnlyIfItMay)
{
    Pooling<PoolingObject> pool;
    int created = 0;
    pool.OnObjectCreationCallBack.Subscribe([&] { ++created; });
    const auto build = [](Object& parent) -> PoolingObject& { return parent.AddChild().Add<PoolingObject>(); };
    pool.Initialize(2, build, Root(), {5, 5}, false);
    EXPECT_FALSE(pool.Objects()[1]->Owner().IsActive());

    PoolingObject* first = pool.Collect();
    PoolingObject* second = pool.Collect();
    EXPECT_EQ(first->Owner().Position(), (Vec2{5, 5}));
    pool.createMoreIfNeeded = false;
    EXPECT_EQ(pool.Collect(), nullptr);
    pool.createMoreIfNeeded = true;
    EXPECT_EQ(pool.Collect()->Owner().Name(), "2");

    // Released in reverse, yet listed in the order of their creation; releasing null changes
    // nothing.
    pool.Release(second);
    pool.Release(first);
    pool.Release(nullptr);
    EXPECT_EQ(pool.GetAllWithState(false), (std::vector{first, second}));

    Object& elsewhere = Root().AddChild().SetPosition({100, 0});
    // With false the position counts in the world: 130 under a parent at 100 becomes a local 30.
    EXPECT_EQ(pool.Collect(&elsewhere, Vec2{130, 0}, false), first);
    EXPECT_EQ(first->Owner().Position(), (Vec2{30, 0}));
    EXPECT_TRUE(first->Owner().IsActive());
    // Two were built up front and one by growth; the last Collect reuses first.
    EXPECT_EQ(created, 3);
}
