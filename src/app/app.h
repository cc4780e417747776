// The whole game, wired together: settings, platform services, engine, managers and scenes.
#pragma once

#include "app/app_options.h"

#include <memory>

class Engine;
class Mixer;
class Window;

namespace Zelmor::Glinterra
{
class Settings;

class App
{
public:
    /// Ends with the first scene built. Throws, with a message for the player, when the game can't start.
    explicit App(AppOptions options);
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    ~App();

    /// Runs frames in real time until the player quits.
    void Run();

private:
    void Start(const AppOptions& options, const Settings& settings);
    void ShutDown();

    std::unique_ptr<Window> m_window;
    std::unique_ptr<Mixer> m_mixer;
    std::unique_ptr<Engine> m_engine;
};
} // namespace Zelmor::Glinterra
