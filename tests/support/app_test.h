// A fixture that runs the whole app as playtest does, on a data folder of its own.
#pragma once

#include "engine/scene/scenes.h"
#include "platform/journal.h"
#include "platform/preferences/memory_preferences.h"
#include "playtest/driver.h"
#include "playtest/player.h"
#include "playtest/widgets.h"
#include "support/log_capture.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

class Window;

using playtest::RunFrames;
using playtest::Tap;
using playtest::WaitUntil;

/// A test that logs an error fails, unless it takes the error from `log`.
class AppTest : public testing::Test
{
protected:
    struct Launch
    {
        std::string scene = "Splash";
        /// Stored before the game starts. The level goes under "CurrentLevel;". Unless they are given, a player who
        /// starts in the menu is "Ana" with avatar 3; an empty nickname or avatar -1 makes a new player.
        platform::MemoryPreferences::Entries preferences;
        std::string settings = "{}";
        std::string locale = "en_US";
        Vec2 size{720, 1280};
        std::uint64_t seed = 1;
        /// 2026-02-03 12:00:00 UTC.
        double now = 1770120000;
        /// Where every frame is drawn; none by default. It has to outlive the app.
        Window* window = nullptr;
    };

    AppTest();
    ~AppTest() override;

    /// Starts the app and runs its first frame. A second call quits it first, and so is a restart.
    void Start(const Launch& launch);
    void Quit();

    /// Waits for a control with that name or text to be reachable, and taps it. Throws when none comes.
    static void Press(std::string_view nameOrText, float limitSeconds = 15);
    static bool CanPress(std::string_view nameOrText) { return playtest::FindControl(nameOrText).has_value(); }
    /// Whether a label on screen holds this text.
    static bool Shows(std::string_view text);
    /// The texts on screen that don't fit or lack a glyph.
    static std::vector<std::string> Overflows();
    /// The names that one service was given since the last look at the journal.
    static std::vector<std::string> TakeCalls(std::string_view service);
    static platform::Preferences& Stored();

    LogCapture log;
    TemporaryFolder dataFolder;
    std::unique_ptr<playtest::Driver> driver;
};
