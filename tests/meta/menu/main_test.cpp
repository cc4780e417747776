/*
 * Drives the main menu as a player does, by button presses, the back key and waiting, then checks
 * panels, scenes and preferences. StartMenu can be called more than once in a test, and what an
 * earlier start stored is still there unless it is given anew. The duel tests depend on three
 * things together: the ticket count, the cooldown's start time and the wall clock that the start
 * is given. StartMenu itself lets about one second pass, which shows in the countdowns.
 */
#include "meta/menu/main.h"

#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "game/state/data.h"
#include "meta/items/custom_item.h"
#include "meta/items/select_avatar_window.h"
#include "meta/popups/gem_popup_window.h"
#include "online/duel/duel_avatar_selection_window.h"
#include "support/app_test.h"

#include <gmock/gmock.h>

using namespace Zelmor::Glinterra;

namespace
{
class Menu : public AppTest
{
protected:
    void StartMenu(platform::MemoryPreferences::Entries preferences = {}, double now = Launch().now)
    {
        Start({.scene = "Main", .preferences = std::move(preferences), .now = now});
        playtest::Wait(1);
    }

    static Zelmor_Main& Main() { return *Zelmor_Main::Instance(); }

    // Sets the toggle directly, so the tab need not be in view. A name that no tile set has
    // changes nothing.
    static void ChooseTileSet(std::string_view name)
    {
        for (Zelmor_CustomItem* item : Main().customizationPanel->FindAll<Zelmor_CustomItem>(Search::InactiveToo))
            if (item->tab == Zelmor_CustomItem::Tab::TILES && item->id == name)
                item->Toggle().SetOn(true);
    }
};

/// Only these tile sets are chosen.
platform::MemoryPreferences::Entries OnlyTileSets(const std::vector<std::string_view>& chosen)
{
    platform::MemoryPreferences::Entries entries;
    for (const std::string_view name : Data::TileSetList())
        if (!name.empty())
            entries.emplace(std::string(name), std::string(std::ranges::count(chosen, name) ? name : ""));
    return entries;
}
} // namespace

TEST_F(Menu, TheFirstStartIsRecordedOnce)
{
    StartMenu();
    EXPECT_EQ(Stored().GetInt("user_marked"), 1);
    EXPECT_EQ(Stored().GetInt("new_user"), 1);
    EXPECT_EQ(Stored().GetInt("firstStart"), 1770120000);

    StartMenu({}, Launch().now + 3600);
    // An hour later the first time still stands, so a later start must not write it again.
    EXPECT_EQ(Stored().GetInt("firstStart"), 1770120000);
    // Duels are not open yet.
    EXPECT_FALSE(Stored().HasKey("RemainingDuelCount"));
}

TEST_F(Menu, PlayNeedsFiveTileSets)
{
    // One set short of the five needed. Play then opens a message instead of the game, and no duel
    // is marked.
    auto preferences = OnlyTileSets({"icecream", "makeup", "fruits", "sports"});
    preferences.emplace("Tutorial", 0);
    StartMenu(std::move(preferences));
    EXPECT_EQ(Stored().GetInt("CustomTileSelected"), 4);
    Press("playButton");
    playtest::Wait(1);
    EXPECT_TRUE(Main().customMessagePanel->IsActive());
    EXPECT_EQ(Scenes::ActiveName(), "Main");
    EXPECT_EQ(Stored().GetInt("Duel"), 0);

    Press("chooseSetsButton");
    // The fifth set. The back key then closes the panel, so that Play can be pressed again.
    ChooseTileSet("crowns");
    playtest::PressBack();
    Press("playButton");
    EXPECT_TRUE(WaitUntil([] { return Scenes::ActiveName() == "Game"; }, 2));
}

TEST_F(Menu, TheBackKeyClosesTheForemostPanelFirst)
{
    StartMenu();
    Press("settingsButton");
    // Opened over the settings, so the first press of the back key must close this one and leave
    // the settings open.
    Main().ShowExitGamePopup();
    playtest::PressBack();
    EXPECT_FALSE(Main().exitPanel->IsActive());
    EXPECT_TRUE(Main().settingsPanel->IsActive());
    playtest::PressBack();
    EXPECT_FALSE(Main().settingsPanel->IsActive());

    Press("customizationButton");
    playtest::PressBack();
    // This panel is closed through its canvas, so its state is read there and not from IsActive.
    EXPECT_FALSE(Main().customizationPanelCanvas->IsEnabled());
    // One press does one thing: closing a panel must not bring up the exit question as well.
    EXPECT_FALSE(Main().exitPanel->IsActive());

    Press("gemButton");
    ASSERT_TRUE(Main().gemPopup->IsOpen());
    playtest::PressBack();
    EXPECT_FALSE(Main().gemPopup->IsOpen());
    EXPECT_FALSE(Main().exitPanel->IsActive());

    Press("leaderboardButton");
    playtest::PressBack();
    RunFrames(2);
    EXPECT_FALSE(Main().exitPanel->IsActive());
    // With nothing left open, the back key asks whether to quit.
    playtest::PressBack();
    EXPECT_TRUE(Main().exitPanel->IsActive());
    Press("quitButton");
    RunFrames(1);
    EXPECT_TRUE(driver->HasQuit());
}

TEST_F(Menu, TheBackKeyLeavesTheAvatarPickerForTheScreenThatOpenedIt)
{
    StartMenu({{"CurrentLevel;", 15}, {"duel_tutorial", 1}});
    // The picker is closed at this point, so the search has to include inactive objects.
    const SelectAvatarWindow& picker = *Scenes::Root().FindFirst<SelectAvatarWindow>(Search::InactiveToo);
    Press("duelButton");
    Press("avatarButton");
    playtest::Wait(0.5f);
    ASSERT_TRUE(picker.IsOpen());

    playtest::PressBack();
    RunFrames(2);
    EXPECT_FALSE(picker.IsOpen());
    // Only the picker goes. The duel's avatar window beneath it stays open, and the exit question
    // stays away.
    EXPECT_TRUE(Main().avatarSelectionWindow->IsOpen());
    EXPECT_FALSE(Main().exitPanel->IsActive());
}

TEST_F(Menu, ADuelWithoutTicketsAsksForAnAdAndPaysOnlyWhenItIsWatched)
{
    // At noon the clock has run for 10 of its 30 minutes, so no ticket comes by waiting, and only
    // the ad can bring one.
    StartMenu({{"CurrentLevel;", 15},
               {"Tutorial", 0},
               {"RemainingDuelCount", 0},
               {"CoolDownStart", "Tue, 03 Feb 2026 11:50:00 GMT"}});
    platform::Journal::Take();
    Main().OnDuel();
    Press("adCloseButton");
    EXPECT_EQ(Stored().GetInt("RemainingDuelCount"), 0);
    EXPECT_EQ(Scenes::ActiveName(), "Main");

    Main().OnDuel();
    // Long enough for the ad to pay. It refills all five tickets and clears the clock, but the
    // duel starts only with the next call.
    playtest::Wait(6);
    Press("adCloseButton");
    EXPECT_EQ(Stored().GetInt("RemainingDuelCount"), 5);
    EXPECT_EQ(Stored().GetString("CoolDownStart"), "");

    Main().OnDuel();
    EXPECT_TRUE(WaitUntil([] { return Scenes::ActiveName() != "Main"; }, 2));
    EXPECT_EQ(Stored().GetInt("Duel"), 1);
}

TEST_F(Menu, TheSwitchesStoreTheirStateAndShowIt)
{
    // Music starts switched off and the others on, so pressing each switch once tests both
    // directions.
    StartMenu({{"MUSIC", 0}});
    Press("settingsButton");
    EXPECT_TRUE(Main().musicToggleOff->IsActive());
    EXPECT_FALSE(Main().soundToggleOff->IsActive());

    for (const auto name : {"soundToggle", "musicToggle", "vibrationToggle", "notifToggle"})
        Press(name);
    EXPECT_EQ(Stored().GetInt("SOUND"), 0);
    EXPECT_EQ(Stored().GetInt("MUSIC"), 1);
    EXPECT_EQ(Stored().GetInt("VIBRATION"), 0);
    EXPECT_EQ(Stored().GetInt("NOTIF"), 0);
    EXPECT_TRUE(Main().soundToggleOff->IsActive());
    EXPECT_FALSE(Main().musicToggleOff->IsActive());
}

TEST_F(Menu, TheDuelTabCountsDownToTheNextTicketAndTakesItOnTime)
{
    // At 12:10, on a clock that started at noon.
    StartMenu({{"CurrentLevel;", 15},
               {"duel_tutorial", 1},
               {"RemainingDuelCount", 0},
               {"CoolDownStart", "Tue, 03 Feb 2026 12:00:00 GMT"}},
              Launch().now + 600);
    Press("duelButton");
    EXPECT_EQ(Main().duelRemainingText->Text(), "0/5");
    // The ticket is due at 12:30, 20 minutes after the start, and the second spent in StartMenu
    // leaves 19:59.
    EXPECT_EQ(Main().duelRemainingText2->Text(), "Next duel in 19:59");
    playtest::Wait(1);
    EXPECT_EQ(Main().duelRemainingText2->Text(), "Next duel in 19:58");
    EXPECT_FALSE(Main().startDuelButton->IsActive());

    // Leaves about two seconds of the wait. After 1.1 seconds the ticket is still missing, and one
    // second later it is there.
    driver->MoveClock(20 * 60 - 4);
    playtest::Wait(1.1f);
    EXPECT_EQ(Main().duelRemainingText->Text(), "0/5");
    playtest::Wait(1);
    EXPECT_EQ(Main().duelRemainingText->Text(), "1/5");
    EXPECT_TRUE(Main().startDuelButton->IsActive());
    EXPECT_EQ(Stored().GetInt("RemainingDuelCount"), 1);
    // The clock moves on by one period and keeps running, since four tickets are still missing.
    EXPECT_EQ(Stored().GetString("CoolDownStart"), "Tue, 03 Feb 2026 12:30:00 GMT");
}

TEST_F(Menu, TheTicketButtonsFollowTheWindowsShape)
{
    StartMenu({{"CurrentLevel;", 15}, {"duel_tutorial", 1}, {"RemainingDuelCount", 0}});
    Press("duelButton");
    // Width over height is about 0.56, 0.75 and 0.43. The order goes from narrow to wide and back,
    // so both sets of buttons have to be switched on and off.
    for (const auto& [size, narrow] :
         {std::pair{Vec2{720, 1280}, true}, {Vec2{768, 1024}, false}, {Vec2{540, 1260}, true}})
    {
        Engine::Current().Resize(size);
        RunFrames(1);
        EXPECT_EQ(Main().getTicketButtonsPhone->IsActive(), narrow) << size.x << "x" << size.y;
        EXPECT_EQ(Main().getTicketButtons->IsActive(), !narrow) << size.x << "x" << size.y;
    }
}

TEST_F(Menu, TheRemoteCooldownCountsUnlessItIsNone)
{
    struct Case
    {
        int cooldown;
        const char* clock;
        const char* tickets;
        const char* countdown;
    };
    // At 12:10. Whole hours are not shown.
    for (const Case& test :
         {Case{90, "Tue, 03 Feb 2026 11:20:00 GMT", "0/5", "39:59"},
          Case{90, "Tue, 03 Feb 2026 12:10:00 GMT", "0/5", "29:59"},
          Case{0, "Tue, 03 Feb 2026 11:20:00 GMT", "1/5", ""}, Case{-5, "Tue, 03 Feb 2026 11:20:00 GMT", "1/5", ""}})
    {
        StartMenu({{"CurrentLevel;", 15},
                   {"duel_tutorial", 1},
                   {"rc_duel_mode_cooldown_period", test.cooldown},
                   {"RemainingDuelCount", 0},
                   {"CoolDownStart", test.clock}},
                  Launch().now + 600);
        EXPECT_EQ(Main().duelRemainingText->Text(), test.tickets) << test.cooldown;
        // An empty text means that the row does not check the countdown.
        if (*test.countdown)
        {
            EXPECT_THAT(Main().duelRemainingText2->Text(), testing::EndsWith(test.countdown)) << test.cooldown;
        }
    }
}
