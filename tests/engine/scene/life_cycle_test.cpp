/*
 * Checks the order in which components are created, started, updated and destroyed, and how events
 * and game time behave when changed midway. A Witness appends a line to a shared list at each step
 * of its life, and the tests compare that list with the expected order. TakeSteps empties the
 * list, so the next check sees just the steps that came after.
 */
#include "engine/engine.h"
#include "engine/time/time.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace
{
class Witness final : public Component
{
public:
    Witness(std::string name, std::vector<std::string>& steps) : m_name(std::move(name)), m_steps(steps) {}

    std::function<void()> duringUpdate;

private:
    void OnCreate() override { m_steps.push_back(m_name + " create"); }
    void OnStart() override { m_steps.push_back(m_name + " start"); }
    void OnDestroy() override { m_steps.push_back(m_name + " destroy"); }
    void OnUpdate() override
    {
        m_steps.push_back(m_name + " update");
        if (duringUpdate)
            duringUpdate();
    }

    std::string m_name;
    std::vector<std::string>& m_steps;
};

class LifeCycle : public EngineTest
{
protected:
    // Runs before the steps member is destroyed, so components destroyed at shutdown still have a
    // list to write to; the base class would end too late for that.
    ~LifeCycle() override { engine->ShutDown(); }

    std::vector<std::string> TakeSteps() { return std::exchange(steps, {}); }

    std::vector<std::string> steps;
};
} // namespace

TEST_F(LifeCycle, ASceneIsCreatedThenStartedInBuildOrderAndAnInactiveObjectWaits)
{
    Handle<Object> sleeper;
    LoadScene("One", [&](Object& root) {
        Object& early = root.AddChild();
        root.AddChild().Add<Witness>("a", steps);
        // The first child gets its component second, so a before b shows that the order of adding
        // counts, not the order in the tree.
        early.Add<Witness>("b", steps);
        sleeper = root.AddChild().SetActive(false);
        sleeper->Add<Witness>("c", steps);
    });
    RunFrames(1);
    EXPECT_THAT(TakeSteps(), ElementsAre("a create", "b create", "a start", "b start", "a update", "b update"));

    sleeper->SetActive(true);
    EXPECT_THAT(TakeSteps(), ElementsAre("c create"));
    RunFrames(1);
    // Activation creates at once, but the start waits for the next frame, ahead of all updates.
    EXPECT_THAT(TakeSteps(), ElementsAre("c start", "a update", "b update", "c update"));
}

TEST_F(LifeCycle, DestructionAndSceneLoadsWaitForTheEndOfTheFrame)
{
    Scenes::Register("Next", {[&](Object& root) { root.Add<Witness>("next", steps); }});
    const Handle<Witness> first = Make<Witness>("first", steps);
    const Handle<Witness> second = Make<Witness>("second", steps);
    const Handle<Witness> kept = Make<Witness>("kept", steps);
    kept->Owner().KeepAcrossScenes();
    RunFrames(1);
    TakeSteps();

    first->duringUpdate = [&] {
        second->Owner().Destroy();
        Scenes::Load("Next");
    };
    RunFrames(1);
    // The second object still gets its update and goes before the rest of its scene, which is
    // destroyed before the next one is built. The kept one sees no destroy.
    EXPECT_THAT(TakeSteps(), ElementsAre("first update", "second update", "kept update", "second destroy",
                                         "first destroy", "next create"));
    EXPECT_FALSE(first || second);
    EXPECT_TRUE(kept);
    EXPECT_THROW(first->IsLive(), std::logic_error);
}

TEST_F(LifeCycle, AFailingComponentIsLoggedAndTheFrameGoesOn)
{
    Make<Witness>("broken", steps).duringUpdate = [] { throw std::runtime_error("out of tiles"); };
    Make<Witness>("sound", steps);
    RunFrames(1);
    EXPECT_EQ(steps.back(), "sound update");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("Witness: out of tiles")));
}

TEST_F(LifeCycle, AnEventMayChangeWhileItIsRaisedAndForgetsDeadOwners)
{
    Event<int> event;
    Object& owner = Root().AddChild();
    Subscription removed{};
    event.Subscribe([&](int value) {
        steps.push_back("first " + std::to_string(value));
        event.Unsubscribe(removed);
        if (value == 1)
            event.Subscribe([&] { steps.emplace_back("late"); });
    });
    removed = event.Subscribe([&] { steps.emplace_back("removed"); });
    event.Subscribe(owner, [&] { steps.emplace_back("owned"); });

    event.Raise(1);
    owner.Destroy();
    RunFrames(1);
    event.Raise(2);
    // A handler added during a raise first runs in the next one, and one removed before its turn
    // is skipped.
    EXPECT_THAT(steps, ElementsAre("first 1", "owned", "first 2", "late"));
}

TEST_F(LifeCycle, GameTimeStandsStillWhilePausedOrHeld)
{
    playtest::Pause();
    const double pausedAt = Time::Now();
    RunFrames(10);
    playtest::Resume();
    {
        const Time::Hold hold;
        RunFrames(10);
    }
    EXPECT_EQ(Time::Now(), pausedAt);

    Time::SetScale(2);
    playtest::Wait(1);
    // Wait counts unscaled seconds, so one of them is two of game time.
    EXPECT_NEAR(Time::Now(), pausedAt + 2, 1e-4);
}
