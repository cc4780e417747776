/*
 * Starts the menu with chosen preferences, opens windows as a player would, presses the back key
 * and checks what is still on show. IsShown gives the verdict on windows and on the quit question,
 * while CanPress covers buttons. SetUp puts up a menu for a player at the duel level, and tests
 * about a new player or the welcome screen call Start again with preferences of their own.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/text_input.h"
#include "meta/items/select_avatar_window.h"
#include "meta/menu/main.h"
#include "online/duel/duel_avatar_selection_window.h"
#include "support/app_test.h"
#include "support/object_search.h"

using namespace Zelmor::Glinterra;

namespace
{
// One inactive object, or one disabled canvas, anywhere from the object up to the root hides it.
// Whether something else covers it plays no part.
bool IsShown(const Object& object)
{
    for (const Object* above = &object; above; above = above->Parent())
        if (const auto* canvas = above->Find<Canvas>(); !above->IsActive() || (canvas && !canvas->IsEnabled()))
            return false;
    return true;
}

/// A player with duels open and no ticket left, in the menu.
class BackKey : public AppTest
{
protected:
    struct Window
    {
        std::string name;
        /// Opens it as the player meets it, and gives what must go on the back key.
        std::function<const Object&()> open;
        /// What stays open under it.
        std::function<const Object*()> under = [] { return nullptr; };
    };

    // Besides the run before each test, the table test calls this again for each window, so that
    // no row starts with what the row before left open.
    void SetUp() override
    {
        Start({.scene = "Main",
               .preferences = {{"CurrentLevel;", 20},
                               {"duel_tutorial", 1},
                               {"CollectedGem", 0},
                               {"RemainingDuelCount", 0},
                               {"CoolDownStart", "Tue, 03 Feb 2026 11:55:00 GMT"}}});
        playtest::Wait(1);
    }

    // Dereferences the instance, so the menu scene has to be running. Asking anew on each call
    // keeps tests from holding on to the menu of an earlier start.
    static Zelmor_Main& Main() { return *Zelmor_Main::Instance(); }

    static const Object& DuelsUnlocked()
    {
        // As the menu's start shows it, once, on the first visit at the duel level.
        Main().duelUnlockedWindow->SetEnabled(true);
        return Main().duelUnlockedWindow->Owner();
    }

    static const Object& Settings()
    {
        Press("settingsButton");
        return *Main().settingsPanel;
    }
};
} // namespace

TEST_F(BackKey, ClosesTheForemostWindowAndOnlyThat)
{
    // Rows without a third entry keep the default of `under`, which gives null, and then nothing
    // is checked below the window.
    const std::vector<Window> windows{
        {"duels unlocked", DuelsUnlocked},
        {"language picker over settings",
         [] {
             Settings();
             Press("currentLanguageButton");
             // Without std::cref the lambda would return an Object by value, and the reference
             // that `open` hands out would not refer to the window in the scene.
             return std::cref(FindNamed(Scenes::Root(), "LanguagePicker"));
         },
         [] { return Main().settingsPanel.Get(); }},
        {"no gems for tickets",
         [] {
             Press("duelButton");
             Press("ticketGemButtonPhone");
             return std::cref(Main().avatarSelectionWindow->noGemsWarningWindow->Owner());
         },
         [] { return &Main().avatarSelectionWindow->Owner(); }},
        {"avatar picker",
         [] {
             Press("duelButton");
             Press("avatarButton");
             return std::cref(Main().avatarSelectionWindow->selectAvatarWindow->Owner());
         }},
    };
    for (const Window& window : windows)
    {
        SCOPED_TRACE(window.name);
        SetUp();
        // The reference is read again after the back key, which relies on closing to hide a window
        // and not to destroy it.
        const Object& front = window.open();
        playtest::Wait(0.5f);
        // Without this, a window that failed to open would pass as closed further down.
        ASSERT_TRUE(IsShown(front));

        playtest::PressBack();
        playtest::Wait(0.5f);
        EXPECT_FALSE(IsShown(front));
        // Catches a key press that closes the window and then also goes on to the quit question.
        EXPECT_FALSE(IsShown(*Main().exitPanel));
        if (const Object* under = window.under())
        {
            EXPECT_TRUE(IsShown(*under));
        }
    }
}

TEST_F(BackKey, WithNothingInFrontAsksWhetherToQuitAndThenClosesTheQuestion)
{
    // The three presses in turn close this window, bring up the question and close the question.
    // There is no wait between them, so each has to take effect before the next one comes.
    DuelsUnlocked();
    playtest::PressBack();
    playtest::PressBack();
    EXPECT_TRUE(IsShown(*Main().exitPanel));
    playtest::PressBack();
    EXPECT_FALSE(IsShown(*Main().exitPanel));
    EXPECT_FALSE(IsShown(Main().duelUnlockedWindow->Owner()));
}

TEST_F(BackKey, TheWelcomeScreenWaitsForItsAnswer)
{
    // Replaces the menu from SetUp with one whose settings ask for the welcome screen.
    Start({.scene = "Main",
           .preferences = {{"NickName", "Ana"}, {"SelectedAvatar", 3}},
           .settings = R"({"consent":{"welcome_screen":true}})"});
    playtest::Wait(1);
    ASSERT_TRUE(CanPress("acceptButton"));
    playtest::PressBack();
    playtest::Wait(0.5f);
    // Back neither closes the screen nor puts the quit question over it; the button can still be
    // pressed.
    EXPECT_TRUE(CanPress("acceptButton"));
    EXPECT_FALSE(IsShown(*Main().exitPanel));

    // Once the answer is given, back asks about quitting again.
    Press("acceptButton");
    playtest::PressBack();
    EXPECT_TRUE(IsShown(*Main().exitPanel));
}

// A new player is asked for a name before anything else; back asks, as on the home screen, whether to quit.
TEST_F(BackKey, OnTheFirstRunNameScreenAsksWhetherToQuitAndKeepsWhatWasTyped)
{
    // An empty name and an avatar of -1 bring up the name screen, which IsStart tells apart from
    // the usual duel window.
    Start({.scene = "Main", .preferences = {{"NickName", ""}, {"SelectedAvatar", -1}}});
    playtest::Wait(1);
    const DuelAvatarSelectionWindow& names = *Main().avatarSelectionWindow;
    ASSERT_TRUE(names.IsOpen() && names.IsStart());
    Press("nicknameInput");
    playtest::Type("Tess");

    playtest::PressBack();
    playtest::Wait(0.5f);
    EXPECT_TRUE(CanPress("quitButton"));
    Press("stayButton");
    playtest::Wait(0.5f);
    // Staying has to close just the question: the name screen is still open and the typed name is
    // still in its field.
    EXPECT_FALSE(IsShown(*Main().exitPanel));
    EXPECT_TRUE(names.IsOpen());
    EXPECT_EQ(names.nicknameInput->Text(), "Tess");

    // The question goes on the key as well, and the name screen stays.
    playtest::PressBack();
    // The first of the two presses opens the question, the second closes it.
    playtest::PressBack();
    EXPECT_FALSE(IsShown(*Main().exitPanel));
    EXPECT_TRUE(names.IsOpen());
    EXPECT_TRUE(CanPress("nicknameInput"));
}
