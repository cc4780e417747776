/*
 * Checks that actions queued from several threads run on the main thread as frames pass, and how a
 * throwing action affects those behind it.
 */
#include "core/thread_dispatcher.h"

#include "support/engine_test.h"

#include <thread>

using Zelmorworks::Utilities::ThreadDispatcher;

using DispatcherThreads = EngineTest;

TEST_F(DispatcherThreads, ActionsOfEachThreadRunInOrderOnTheMainThread)
{
    constexpr int ACTIONS = 2000;
    // Set up before the scene changes, so the dispatcher has to survive the load.
    ThreadDispatcher::Init();
    LoadScene("Next");

    const auto mainThread = std::this_thread::get_id();
    std::array<int, 4> done{};
    std::vector<std::thread> threads;
    threads.reserve(done.size());
    for (int& count : done)
    {
        threads.emplace_back([&] {
            for (int i = 0; i < ACTIONS; ++i)
                ThreadDispatcher::AddAction([&count, mainThread, i] {
                    EXPECT_EQ(std::this_thread::get_id(), mainThread);
                    // The plain int needs no lock because only the main thread touches it. Each
                    // value matching its i proves the order within one thread.
                    EXPECT_EQ(count++, i);
                });
        });
    }
    for (std::thread& thread : threads)
    {
        // Frames run while threads may still be adding, so queueing and draining overlap. The last
        // frame, after every join, takes what is left.
        RunFrames(5);
        thread.join();
    }
    RunFrames(1);
    EXPECT_EQ(done, (std::array{ACTIONS, ACTIONS, ACTIONS, ACTIONS}));
}

TEST_F(DispatcherThreads, AFailingActionLeavesTheRestForTheNextFrame)
{
    std::string trace;
    ThreadDispatcher::AddAction([] { throw std::runtime_error("failed"); });
    ThreadDispatcher::AddAction([&] {
        // Queued while the queue is being drained, and still run in the same frame as outer.
        ThreadDispatcher::AddAction([&] { trace += " nested"; });
        trace += "outer";
    });
    ThreadDispatcher::Init();

    RunFrames(1);
    EXPECT_EQ(log.TakeErrors().size(), 1u);
    EXPECT_EQ(trace, "");
    RunFrames(1);
    EXPECT_EQ(trace, "outer nested");
}
