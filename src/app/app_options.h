// How one run of the app is set up.
#pragma once

#include "engine/base/geometry.h"

#include <functional>
#include <optional>
#include <string>

class Window;

namespace Zelmor::Glinterra
{
enum class RunMode
{
    /// A window, sound and the real desktop.
    Player,
    /// None of them: nothing outside the data folder is touched, and the same script gives the same run.
    Scripted,
};

struct AppOptions
{
    RunMode mode = RunMode::Player;
    /// Empty for the default ones.
    std::string dataFolder;
    std::string settingsFile;
    std::optional<Vec2> windowSize;
    /// Optional, for a scripted run: every frame is drawn there.
    Window* window = nullptr;
    std::uint64_t seed = 0;
    /// Seconds since 1970, UTC.
    std::function<double()> wallClock;
    /// Empty for the environment's.
    std::string locale;
    /// The intent data of the reminder that the game is opened with.
    std::optional<std::string> notificationData;
    std::string firstScene = "Splash";
    /// Optional: runs once the preferences are open, before anything of the game has read them.
    std::function<void()> prepare;
};

/// The machine's clock, as a wall clock.
double SystemTime();
} // namespace Zelmor::Glinterra
