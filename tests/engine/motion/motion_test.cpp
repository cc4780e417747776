/*
 * Checks tweens, easing curves, clips, skeletons and bodies by moving time on with playtest::Wait
 * and reading the object afterwards. The waits add up within a test, so the expected values depend
 * on the total time since the tween or clip began. Changing one wait shifts the checks after it.
 */
#include "engine/motion/animator.h"
#include "engine/motion/body.h"
#include "engine/motion/skeleton_player.h"
#include "support/engine_test.h"

using Motion = EngineTest;

TEST_F(Motion, ATweenTakesItsStartAfterTheDelayAndAYoyoEndsThere)
{
    Object& object = Root().AddChild();
    int completed = 0;
    object.ScaleTo(4, 1).SetEase(Ease::Linear).SetDelay(1).SetLoops(2, Loop::Yoyo).OnComplete([&] { ++completed; });
    playtest::Wait(0.5f);
    // Set during the delay, so the tween runs from 2 to 4: 3 at 1.5 seconds, 4 at 2, and back at 2
    // after the second loop at 3.
    object.SetScale(2);

    playtest::Wait(1);
    EXPECT_NEAR(object.Scale().x, 3, 1e-3);
    playtest::Wait(0.5f);
    EXPECT_NEAR(object.Scale().x, 4, 1e-3);
    playtest::Wait(2);
    EXPECT_EQ(object.Scale().x, 2);
    EXPECT_EQ(completed, 1);
}

TEST_F(Motion, RotationGoesTheWholeWayAndAPunchComesBack)
{
    Object& wheel = Root().AddChild();
    wheel.RotateTo(-900, 1).SetEase(Ease::Linear);
    playtest::Wait(0.5f);
    // Half of -900: the angle isn't reduced to the shortest turn.
    EXPECT_NEAR(wheel.Rotation(), -450, 0.1);
    playtest::Wait(0.5f);

    wheel.PunchRotation({.degrees = 30, .duration = 1});
    playtest::Wait(0.05f);
    // After a twentieth of a second the punch has already swung more than 25 of its 30 degrees.
    EXPECT_GT(wheel.Rotation(), -875);
    playtest::Wait(1);
    EXPECT_EQ(wheel.Rotation(), -900);
}

TEST_F(Motion, AKilledTweenStaysWhereItIsAndADestroyedTargetCallsNothing)
{
    Object& mover = Root().AddChild();
    Object& leaver = Root().AddChild();
    std::string calls;
    const auto note = [&calls](const char* what) { return [&calls, what] { calls += what; }; };
    mover.MoveTo({100, 0}, 1).SetEase(Ease::Linear).OnComplete(note("complete "));
    leaver.FadeTo(0, 1).OnComplete(note("ghost "));
    leaver.Destroy();

    playtest::Wait(0.25f);
    Tweens::KillAll();
    playtest::Wait(1);
    EXPECT_NEAR(mover.Position().x, 25, 0.01);
    EXPECT_EQ(calls, "");
}

TEST(Eases, AreContinuousFromZeroToOne)
{
    // Relies on OutBounce being the last value, as a curve after it would go untested.
    for (int ease = 0; ease <= static_cast<int>(Ease::OutBounce); ++ease)
        for (int step = 0; step < 1000; ++step)
            ASSERT_NEAR(Evaluate(static_cast<Ease>(ease), static_cast<float>(step) / 1000),
                        Evaluate(static_cast<Ease>(ease), static_cast<float>(step + 1) / 1000), 0.02)
                << "ease " << ease << " at " << step;
}

TEST_F(Motion, AnAnimatorReturnsToItsIdleClipAndFreezesWhileDisabled)
{
    auto& animator = Make<Animator>();
    animator.SetIdle({.tracks = {{Channel::X, {{0, 0}, {10, 100, Ease::Linear}}}}, .loop = true});
    animator.AddClip("Jump", {.tracks = {{Channel::Y, {{0, 0}, {0.5f, 7}}}}});

    animator.SetTrigger("Jump");
    playtest::Wait(1.5f);
    EXPECT_EQ(animator.Owner().Position().y, 7);
    // The jump ends at 0.5 seconds and the idle clip then starts from its beginning, so the
    // remaining second at 10 units a second gives 10, not 15.
    EXPECT_NEAR(animator.Owner().Position().x, 10, 0.3);

    animator.SetEnabled(false);
    playtest::Wait(1);
    EXPECT_NEAR(animator.Owner().Position().x, 10, 0.3);
}

TEST_F(Motion, ASkeletonPlaysItsQueueAndAMalformedOneIsRefused)
{
    auto& player = Make<SkeletonPlayer>();
    player.SetSkeleton(std::make_shared<Skeleton>(Skeleton::Parse(R"({"bones": [{"name": "arm"}], "animations": {
        "rise": {"arm": {"y": [[0, 0], [1, 5]]}}, "wave": {"arm": {"rotation": [[0, 0], [2, 9, "linear"]]}}}})")));
    player.Play("rise", Repeat::Once);
    player.Queue("wave", Repeat::Forever);
    playtest::Wait(0.9f);
    EXPECT_EQ(player.CurrentAnimation(), "rise");
    playtest::Wait(10);
    EXPECT_EQ(player.CurrentAnimation(), "wave");

    // The parent is not among the bones.
    EXPECT_ANY_THROW(Skeleton::Parse(R"({"bones": [{"name": "hand", "parent": "arm"}], "animations": {}})"));
}

TEST_F(Motion, AForceActsOnABodyForOneFixedStep)
{
    auto& body = Make<Body>();
    body.gravity = {};
    body.mass = 2;
    body.AddForce({100, 0});
    playtest::Wait(1);
    // A force of 100 on a mass of 2 accelerates by 50, which over one step of 0.02 seconds gives a
    // velocity of 1.
    EXPECT_FLOAT_EQ(body.velocity.x, 1);
    EXPECT_NEAR(body.Owner().Position().x, 1, 0.05);
}
