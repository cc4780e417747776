/*
 * Checks which of several live components counts as the instance, and that a new scene can bring
 * its own.
 */
#include "core/singleton_behaviour.h"

#include "support/engine_test.h"

namespace
{
class Shop final : public SingletonBehaviour<Shop>
{
};

using SingletonBehaviourTest = EngineTest;
} // namespace

TEST_F(SingletonBehaviourTest, TheFirstLiveOneIsTheInstanceAndALaterOneLeavesOnlyItsObject)
{
    // Handles turn false once their target is destroyed, which lets the test look at second after
    // its removal.
    const Handle<Shop> first = Make<Shop>();
    const Handle<Shop> second = Make<Shop>();
    const Handle<Object> secondsObject = second->Owner();
    RunFrames(1);
    EXPECT_TRUE(first && Shop::Instance() == first);
    EXPECT_FALSE(second);
    EXPECT_TRUE(secondsObject);

    LoadScene("Next", [](Object& root) { root.AddChild("next shop").Add<Shop>(); });
    EXPECT_EQ(Shop::Instance()->Owner().Name(), "next shop");
}
