/*
 * Plays tweens through Tweener at a steady 60 frames a second and checks the object's values
 * midway, at the end, after a stop and after playing back.
 */
#include "core/tweener.h"

#include "support/engine_test.h"

using enum Tweener::TweenerType;
using TweenerTest = EngineTest;

TEST_F(TweenerTest, PlaysTheTweensOwnValuesUnlessItIsGivenOthers)
{
    auto& tween = Make<PositionTween>();
    tween.to = {100, 0};
    Object& object = tween.Owner();

    Tweener(1).Play(object, POSITION);
    RunFrames(30);
    EXPECT_NEAR(object.Position().x, 50, 2);

    Tweener(0.25f, {0, 10}, {0, 20}).Play(object, POSITION);
    EXPECT_EQ(object.Position(), (Vec2{0, 10}));
    // 16 frames make 0.267 s, just past the 0.25 s.
    RunFrames(16);
    EXPECT_EQ(object.Position(), (Vec2{0, 20}));

    Tweener(1).Play(object, POSITION);
    RunFrames(10);
    Tweener(1).Stop(object, POSITION);
    RunFrames(10);
    // Stopping returns to the start value, here the one that the previous Tweener left in the
    // tween.
    EXPECT_EQ(object.Position(), (Vec2{0, 10}));
    EXPECT_ANY_THROW(Tweener(1).Play(object, SCALE));
}

TEST_F(TweenerTest, HoldsTheEndValueUntilASecondHasPassedAndThenPlaysBack)
{
    Object& object = Root().AddChild();
    StartRoutine(Root(), Tweener(0.3f, {1, 1}, {2, 2}).PlayAndReverse(object, SCALE));
    // The way back begins after a full second, not after 0.3 s, and is over by 1.3 s.
    playtest::Wait(0.95f);
    EXPECT_EQ(object.Scale(), (Vec2{2, 2}));
    playtest::Wait(0.4f);
    EXPECT_EQ(object.Scale(), (Vec2{1, 1}));

    // The routine belongs to the root, so it outlives the object and must cope with its loss.
    StartRoutine(Root(), Tweener(0.3f).PlayAndReverse(object, SCALE));
    object.Destroy();
    playtest::Wait(1.1f);
}
