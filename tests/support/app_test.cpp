/*
 * Runs the whole game under a playtest driver, with a launch description for input and the widget
 * list and service journal for output. Start writes the settings and hands the driver a callback
 * that stores the preferences; Quit destroys the driver, and with it the game. The look-ups read
 * the widgets as they are at that moment, so only Press lets time pass while it searches.
 */
#include "support/app_test.h"

#include "engine/time/async.h"
#include "platform/services.h"
#include "support/new_run.h"

#include <algorithm>
#include <fstream>

AppTest::AppTest()
{
    // Left by the test before, as its game quit.
    platform::Journal::Take();
}

AppTest::~AppTest()
{
    // The game has to be gone before the wait for its threads, and both come while `log` and
    // `dataFolder` still exist. An error logged on the way out therefore still fails the test.
    Quit();
    WaitForBackgroundThreads(5);
}

void AppTest::Start(const Launch& launch)
{
    // Assigning to `driver` would build the new one before the old one is destroyed, so two games
    // would overlap without this.
    Quit();
    // For a player, each start is a new process.
    StartANewRun();
    const std::string settingsFile = dataFolder / "settings.json";
    // The temporary stream closes at the end of this statement, so the settings are on disk before
    // the driver is made.
    std::ofstream(settingsFile) << launch.settings;
    // The menu asks a player without them for both before anything else.
    platform::MemoryPreferences::Entries preferences = launch.preferences;
    if (launch.scene == "Main")
    {
        // emplace leaves an entry that the launch already has, so a test that passes an empty
        // nickname keeps it and doesn't become "Ana".
        preferences.emplace("NickName", "Ana");
        preferences.emplace("SelectedAvatar", 3);
    }
    // This refers to a local of Start, so it may be called only until Start returns.
    const auto prepare = [&preferences] {
        for (const auto& [key, value] : preferences)
            Stored().Set(key, value);
    };
    driver = std::make_unique<playtest::Driver>(Zelmor::Glinterra::AppOptions{.dataFolder = dataFolder.Path(),
                                                                              .settingsFile = settingsFile,
                                                                              .windowSize = launch.size,
                                                                              .window = launch.window,
                                                                              .seed = launch.seed,
                                                                              .locale = launch.locale,
                                                                              .firstScene = launch.scene,
                                                                              .prepare = prepare},
                                                launch.now);
    RunFrames(1);
}

void AppTest::Quit()
{
    driver.reset();
}

// The first look comes before any waiting, and a limit of 0 gives exactly one look. The limit
// counts the waits of 0.1 seconds, not real time.
void AppTest::Press(std::string_view nameOrText, float limitSeconds)
{
    constexpr float LOOK_EVERY = 0.1f;
    for (int look = 0; look * LOOK_EVERY <= limitSeconds; ++look)
    {
        if (const auto control = playtest::FindControl(nameOrText))
            return Tap(control->centre);
        playtest::Wait(LOOK_EVERY);
    }
    throw std::runtime_error("No control \"" + std::string(nameOrText) + "\" came within reach");
}

// Searches for a substring in the widgets of every kind, reachable or not, so an empty text
// matches as soon as one widget is listed.
bool AppTest::Shows(std::string_view text)
{
    return std::ranges::any_of(playtest::ListWidgets(),
                               [text](const auto& widget) { return widget.text.find(text) != std::string::npos; });
}

std::vector<std::string> AppTest::Overflows()
{
    std::vector<std::string> texts;
    for (const auto& widget : playtest::ListWidgets())
        if (widget.overflow && widget.kind == "label")
            texts.push_back(widget.text);
    return texts;
}

std::vector<std::string> AppTest::TakeCalls(std::string_view service)
{
    std::vector<std::string> names;
    // Take empties the journal for all services, and the calls of the others are dropped here.
    // Asking for two services in a row finds nothing for the second.
    for (const auto& call : platform::Journal::Take())
        if (call.service == service)
            names.push_back(call.name);
    return names;
}

platform::Preferences& AppTest::Stored()
{
    return platform::Use<platform::Preferences>();
}
