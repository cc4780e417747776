// A fixture with an engine that has an empty scene and no window, preferences in memory and a device that opens
// nothing.
#pragma once

#include "engine/scene/scenes.h"
#include "platform/preferences/memory_preferences.h"
#include "playtest/player.h"
#include "support/log_capture.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

class Engine;

using playtest::RunFrames;
using playtest::Tap;
using playtest::WaitUntil;

/// A test that logs an error fails, unless it takes the error from `log`.
class EngineTest : public testing::Test
{
protected:
    explicit EngineTest(Vec2 pixelSize = {720, 1280});
    ~EngineTest() override;

    static Object& Root() { return Scenes::Root(); }

    /// A component on a new object of the scene. It is created and started in the next frame.
    template <typename T, typename... Args>
    static T& Make(Args&&... args)
    {
        return Root().AddChild().Add<T>(std::forward<Args>(args)...);
    }

    /// Loads a scene of that name at once.
    static void LoadScene(
        const std::string& name, std::function<void(Object&)> build = [](Object&) {});

    LogCapture log;
    TemporaryFolder dataFolder;
    /// The wall clock at the first frame: 2026-02-03 12:00:00 UTC. It follows the frames from there.
    double wallClockStart = 1770120000;
    std::unique_ptr<Engine> engine;
    platform::MemoryPreferences& preferences;
};
