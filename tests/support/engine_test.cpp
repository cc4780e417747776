/*
 * Sets up an engine and the platform services without the game's own scenes, and takes them down
 * again in the reverse order. LoadScene puts a scene built by the test in place without running a
 * frame.
 */
#include "support/engine_test.h"

#include "core/saves/crypto.h"
#include "engine/engine.h"
#include "engine/time/async.h"
#include "engine/time/time.h"
#include "platform/device/desktop_device.h"
#include "platform/journal.h"
#include "platform/services.h"
#include "support/new_run.h"

using platform::DesktopDevice;

// The clock reads `wallClockStart` through `this`, which works because that member is declared
// before `engine` and so already has its value.
EngineTest::EngineTest(Vec2 pixelSize)
    : engine(
          new Engine({.pixelSize = pixelSize, .wallClock = [this] { return wallClockStart + Time::UnscaledNow(); }})),
      preferences(platform::Install<platform::Preferences, platform::MemoryPreferences>())
{
    platform::Install<platform::Device, DesktopDevice>(DesktopDevice::Options{.dataFolder = dataFolder.Path(),
                                                                              .locale = "en_US",
                                                                              .network = DesktopDevice::Network::Online,
                                                                              .links = DesktopDevice::Links::Record});
    platform::Journal::StartRecording();
    Zelmor::ZelmorLibs::Utils::Crypto::KEY = "a key for the tests!";
    // Left by the test before.
    platform::Journal::Take();
    StartANewRun();
}

EngineTest::~EngineTest()
{
    // The engine shuts down while the services are still installed, so that what its objects do at
    // the end can still reach them.
    engine->ShutDown();
    platform::UninstallAll();
    WaitForBackgroundThreads(5);
}

void EngineTest::LoadScene(const std::string& name, std::function<void(Object&)> build)
{
    Scenes::Register(name, {std::move(build)});
    // Load only asks for the scene; the next call carries that out now.
    Scenes::Load(name);
    Engine::Current().LoadRequestedScene();
}
