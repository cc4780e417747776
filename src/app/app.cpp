/*
 * Builds the game in order, runs its frame loop and takes it down again. The constructor makes the
 * window and mixer for a player's run, then the engine, and Start adds platform services, managers
 * and the first scene. Preferences are committed at each frame's end and once more in ShutDown,
 * which serves both the destructor and a failed start.
 */
#include "app/app.h"

#include "app/folders.h"
#include "app/managers.h"
#include "app/platform_setup.h"
#include "app/settings.h"
#include "core/saves/crypto.h"
#include "core/thread_dispatcher.h"
#include "engine/backend/mixer.h"
#include "engine/backend/window.h"
#include "engine/engine.h"
#include "game/state/data.h"
#include "platform/journal.h"
#include "platform/preferences/preferences.h"
#include "platform/services.h"
#include "scenes/game/game_scene.h"
#include "scenes/main/main_scene.h"
#include "scenes/splash/splash_scene.h"
#include "scenes/tutorial/tutorial_scene.h"

#include <chrono>
#include <thread>

namespace Zelmor::Glinterra
{
namespace
{
constexpr int ICON_SIZE = 128;
/// After a stall the game goes on from where it was, instead of leaping ahead.
constexpr float LONGEST_FRAME = 0.25f;
// Gives a step of 100 ms, which spares the processor while nothing moves.
constexpr int FRAME_RATE_WHILE_PAUSED = 10;

void RegisterScenes()
{
    Scenes::Register("Splash", {BuildSplashScene});
    Scenes::Register("Main", {BuildMainScene});
    Scenes::Register("Game", {BuildGameScene});
    Scenes::Register("Tutorial", {BuildTutorialScene});
}

// Does nothing when no preferences are installed, as after a start that failed early.
void CommitPreferences()
{
    if (auto* preferences = platform::Find<platform::Preferences>())
        preferences->Commit();
}
} // namespace

double SystemTime()
{
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

App::App(AppOptions options)
{
    const Settings settings = Settings::Load(options.settingsFile);
    if (options.dataFolder.empty())
        options.dataFolder = DefaultDataFolder();
    if (options.mode == RunMode::Player)
    {
        m_window = std::make_unique<Window>(Window::Options{.title = "Glinterra", .size = options.windowSize});
        m_window->SetIcon(Picture("brand/icon").Rasterise(ICON_SIZE, ICON_SIZE));
        m_mixer = std::make_unique<Mixer>();
    }
    // The size comes from the app's own window if there is one, then from the options, then from
    // the engine's default. A scripted run has no window or mixer of its own and draws to the
    // caller's window, if given.
    m_engine = std::make_unique<Engine>(Engine::Options{
        .pixelSize = m_window ? m_window->PixelSize() : options.windowSize.value_or(Engine::Options().pixelSize),
        .seed = options.seed,
        .wallClock = options.wallClock,
        .window = m_window ? m_window.get() : options.window,
        .mixer = m_mixer.get(),
    });

    // A constructor that throws never gets its destructor run, so the services are taken down
    // here.
    try
    {
        Start(options, settings);
    }
    catch (...)
    {
        ShutDown();
        throw;
    }
}

App::~App()
{
    ShutDown();
}

void App::Start(const AppOptions& options, const Settings& settings)
{
    InstallPlatform(options, settings);
    // Set before the run begins and the managers are created, so that the key is in place for
    // them.
    ZelmorLibs::Utils::Crypto::KEY = settings.Text("save_key");
    Data::BeginRun();
    if (options.prepare)
        options.prepare();

    m_engine->frameEnded.Subscribe(CommitPreferences);
    AudioSource::Played().Subscribe(
        Scenes::KeptRoot(), [](const AudioClip& clip) { platform::Journal::Record("sound", "play", clip.name); });

    CreateManagers(settings);
    Zelmorworks::Utilities::ThreadDispatcher::Init();
    // The later scenes count on managers that have started, which they otherwise do during the splash.
    if (options.firstScene != "Splash")
        m_engine->RunFrame(0);

    RegisterScenes();
    Scenes::Load(options.firstScene);
    // Load only asks for the scene; this builds it now, without waiting for a frame.
    m_engine->LoadRequestedScene();
}

// The order matters: the engine stops while the services still exist, then what it changed is
// committed, and only then do the preferences go.
void App::ShutDown()
{
    m_engine->ShutDown();
    CommitPreferences();
    platform::UninstallAll();
}

void App::Run()
{
    using Clock = std::chrono::steady_clock;
    auto lastFrame = Clock::now();
    while (!m_engine->quitRequested)
    {
        const auto now = Clock::now();
        // A stall of 2 s counts as 0.25 s of game time.
        m_engine->RunFrame(std::min(std::chrono::duration<float>(now - lastFrame).count(), LONGEST_FRAME));
        lastFrame = now;
        const int frameRate = m_engine->clock.paused ? FRAME_RATE_WHILE_PAUSED : m_engine->targetFrameRate;
        // Counted from the frame's start, so the frame's own work is part of the step; an overlong
        // frame isn't followed by a sleep.
        std::this_thread::sleep_until(now + std::chrono::microseconds(1'000'000 / frameRate));
    }
}
} // namespace Zelmor::Glinterra
