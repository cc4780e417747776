#include "meta/menu/main.h"

#include "engine/ui/toggle.h"
#include "game/state/data.h"
#include "meta/items/custom_item.h"
#include "meta/popups/gem_popup_window.h"
#include "support/app_test.h"

#include <gmock/gmock.h>

using namespace Zelmor::Glinterra;
using testing::IsEmpty;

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
    EXPECT_EQ(Stored().GetInt("firstStart"), 1770120000);
    // Duels are not open yet.
    EXPECT_FALSE(Stored().HasKey("RemainingDuelCount"));
}

TEST_F(Menu, PlayNeedsFiveTileSets)
{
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
    ChooseTileSet("crowns");
    playtest::PressBack();
    Press("playButton");
    EXPECT_TRUE(WaitUntil([] { return Scenes::ActiveName() == "Game"; }, 2));
}

TEST_F(Menu, TheBackKeyClosesTheForemostPanelFirst)
{
    StartMenu();
    Press("settingsButton");
    Main().ShowExitGamePopup();
    playtest::PressBack();
    EXPECT_FALSE(Main().exitPanel->IsActive());
    EXPECT_TRUE(Main().settingsPanel->IsActive());
    playtest::PressBack();
    EXPECT_FALSE(Main().settingsPanel->IsActive());

    Press("gemButton");
    ASSERT_TRUE(Main().gemPopup->IsOpen());
    playtest::PressBack();
    EXPECT_FALSE(Main().gemPopup->IsOpen());
    EXPECT_FALSE(Main().exitPanel->IsActive());

    Press("leaderboardButton");
    playtest::PressBack();
    RunFrames(2);
    EXPECT_FALSE(Main().exitPanel->IsActive());
    playtest::PressBack();
    EXPECT_TRUE(Main().exitPanel->IsActive());
    Press("quitButton");
    RunFrames(1);
    EXPECT_TRUE(driver->HasQuit());
}

TEST_F(Menu, ADuelWithoutTicketsAsksForAnAdAndPaysOnlyWhenItIsWatched)
{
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
