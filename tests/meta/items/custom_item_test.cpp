/*
 * Checks the customization panel's tile sets, backgrounds and avatars through the menu, and the
 * preferences they leave behind. Each item has a stored lock under its tab name, id and "locked",
 * holding 1 when locked and -1 when free. A chosen tile set is stored under its own name, and
 * CustomTileSelected holds how many are chosen. Stored values carry over from one StartMenu to the
 * next within a test, which is how the tests see what a restart keeps or repairs.
 */
#include "meta/items/custom_item.h"

#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "game/state/data.h"
#include "meta/items/background_manager.h"
#include "meta/menu/main.h"
#include "support/app_test.h"

#include <gmock/gmock.h>

#include <set>

using namespace Zelmor::Glinterra;
using Tab = Zelmor_CustomItem::Tab;

namespace
{
// Indexed by the value of Tab, so the order here must match TILES, BACKGROUNDS, AVATARS in that
// enum.
constexpr std::string_view TAB_NAMES[] = {"TILES", "BACKGROUNDS", "AVATARS"};

class Items : public AppTest
{
protected:
    void StartMenu()
    {
        Start({.scene = "Main", .preferences = std::move(prepared)});
        RunFrames(2);
    }

    // Searches inactive objects as well, because the panel may be closed and its other tabs hidden
    // when a test asks.
    static std::vector<Zelmor_CustomItem*> ItemsOf(Tab tab)
    {
        std::vector<Zelmor_CustomItem*> items;
        for (Zelmor_CustomItem* item :
             Zelmor_Main::Instance()->customizationPanel->FindAll<Zelmor_CustomItem>(Search::InactiveToo))
            if (item->tab == tab)
                items.push_back(item);
        return items;
    }

    static Zelmor_CustomItem& ItemOf(Tab tab, std::string_view id)
    {
        for (Zelmor_CustomItem* item : ItemsOf(tab))
            if (item->id == id)
                return *item;
        throw std::runtime_error("No item " + std::string(id));
    }

    // For the tile set flowers this gives "TILESflowerslocked".
    static std::string LockedKey(const Zelmor_CustomItem& item)
    {
        return std::string(TAB_NAMES[static_cast<int>(item.tab)]) + item.id + "locked";
    }

    /// The ids of the items that a player may choose without an unlock.
    static std::vector<std::string> FreeIds(Tab tab)
    {
        std::vector<std::string> ids;
        for (const Zelmor_CustomItem* item : ItemsOf(tab))
            if (!item->IsLocked())
                ids.push_back(item->id);
        return ids;
    }

    // Compares each item's lock with its stored number. Any value other than 1 or -1, such as 0,
    // is a mismatch for locked and free items alike.
    static std::vector<std::string> StoredLocksThatDiffer()
    {
        std::vector<std::string> wrong;
        for (const Tab tab : {Tab::TILES, Tab::BACKGROUNDS, Tab::AVATARS})
            for (const Zelmor_CustomItem* item : ItemsOf(tab))
                if (Stored().GetInt(LockedKey(*item)) != (item->IsLocked() ? 1 : -1))
                    wrong.push_back(LockedKey(*item));
        return wrong;
    }

    // StartMenu moves this out, so it has to be filled again before each start that needs it.
    platform::MemoryPreferences::Entries prepared;
};
} // namespace

TEST_F(Items, ANewPlayerHasTheDefaultsAndEveryLockIsStoredAtEachMenuStart)
{
    StartMenu();
    EXPECT_EQ(ItemsOf(Tab::TILES).size(), 34);
    EXPECT_EQ(ItemsOf(Tab::BACKGROUNDS).size(), 18);
    EXPECT_EQ(ItemsOf(Tab::AVATARS).size(), 28);
    // 14 of the 34 sets are free, which leaves 20 locked, and all the free ones start out chosen,
    // as CustomTileSelected shows.
    EXPECT_EQ(FreeIds(Tab::TILES).size(), 14);
    EXPECT_THAT(FreeIds(Tab::BACKGROUNDS), testing::UnorderedElementsAre("bg1", "bg2", "bg3", "bg10"));
    EXPECT_THAT(FreeIds(Tab::AVATARS), testing::ElementsAre("1", "2", "3", "4", "5", "6", "7", "8"));
    EXPECT_EQ(Stored().GetInt("CustomTileSelected"), 14);
    EXPECT_THAT(StoredLocksThatDiffer(), testing::IsEmpty());

    const int avatar = Zelmor_CustomItem::UnlockRandomItem(Tab::AVATARS);
    EXPECT_EQ(Stored().GetInt("AVATARS" + std::to_string(avatar) + "locked"), -1);
    // A wrong count on purpose: the next start must count the chosen sets afresh and arrive at 14
    // again.
    Stored().SetInt("CustomTileSelected", 2);
    StartMenu();
    EXPECT_EQ(Stored().GetInt("CustomTileSelected"), 14);
    // The eight free from the beginning and the one drawn before the restart.
    EXPECT_EQ(FreeIds(Tab::AVATARS).size(), 9);
    EXPECT_THAT(StoredLocksThatDiffer(), testing::IsEmpty());
}

TEST_F(Items, RandomUnlocksDrawEachLockedItemOnceAndCountTheTileSets)
{
    StartMenu();
    // The number of draws each tab can give. Of the 18 backgrounds 4 are free, and 13 of the other
    // 14 can be drawn.
    for (const auto& [tab, locked] : {std::pair{Tab::TILES, 20}, {Tab::BACKGROUNDS, 13}, {Tab::AVATARS, 20}})
    {
        std::set<int> drawn;
        for (int draw = 0; draw < locked; ++draw)
            drawn.insert(Zelmor_CustomItem::UnlockRandomItem(tab));
        EXPECT_EQ(drawn.size(), locked);
        // Needed beside the size check: 19 different items and a single -1 would also make a set
        // of 20.
        EXPECT_FALSE(drawn.contains(-1));
        EXPECT_EQ(Zelmor_CustomItem::UnlockRandomItem(tab), -1);
    }
    // The last background is only ever unlocked by its own ad.
    EXPECT_EQ(Stored().GetInt("BACKGROUNDSbg18locked"), 1);
    EXPECT_EQ(Stored().GetInt("premium_tileset_count"), 20);
    EXPECT_EQ(Stored().GetInt("ach_count_tile_collector"), 20);
    EXPECT_EQ(Stored().GetInt("ach_earned_tile_collector"), 1);

    // The draws above have already unlocked and counted flowers, so a second notice must not raise
    // the count to 21.
    Zelmor_CustomItem::NotifyTilesetUnlocked("TILESflowers");
    EXPECT_EQ(Stored().GetInt("premium_tileset_count"), 20);
}

TEST_F(Items, TheAnimalsCanBeSwitchedOffForGood)
{
    StartMenu();
    Press("customizationButton");
    // Switching a set off has to clear its stored name, lower the count from 14 to 13, and stay
    // that way after a restart.
    ItemOf(Tab::TILES, "animals").Toggle().SetOn(false);

    // Looks through the entries of all sets rather than just the one named animals, so the name
    // cannot linger in another slot.
    const auto holdingAnimals = [] {
        int slots = 0;
        for (const std::string_view name : Data::TileSetList())
            slots += !name.empty() && Stored().GetString(name) == "animals";
        return slots;
    };
    EXPECT_EQ(holdingAnimals(), 0);
    EXPECT_EQ(Stored().GetInt("CustomTileSelected"), 13);

    StartMenu();
    Press("customizationButton");
    EXPECT_FALSE(ItemOf(Tab::TILES, "animals").Toggle().IsOn());
    EXPECT_FALSE(Data::IsTileSetChosen("animals"));
    EXPECT_EQ(Stored().GetInt("CustomTileSelected"), 13);
    EXPECT_EQ(holdingAnimals(), 0);
}

TEST_F(Items, ASetUnlockedByAnAdCountsOnceChosenAndEarnsTheFreshLook)
{
    StartMenu();
    Press("customizationButton");
    Zelmor_CustomItem& flowers = ItemOf(Tab::TILES, "flowers");
    playtest::Wait(1);
    Tap(*flowers.lockImage);
    Press("adCloseButton");
    // The first ad is closed at once. The second runs for six seconds before it is closed, and
    // that one unlocks the set.
    EXPECT_TRUE(flowers.IsLocked()) << "an ad closed early pays nothing";

    Tap(*flowers.lockImage);
    playtest::Wait(6);
    Press("adCloseButton");
    EXPECT_FALSE(flowers.IsLocked());
    EXPECT_EQ(Stored().GetInt("TILESflowers"), 1);
    EXPECT_EQ(Stored().GetInt("TILESflowerslocked"), -1);
    EXPECT_EQ(Stored().GetInt("premium_tileset_count"), 1);
    // Unlocking alone does not earn fresh_look. That comes with the tap below that chooses the
    // set.
    EXPECT_EQ(Stored().GetInt("ach_earned_fresh_look"), 0);

    Tap(flowers.Toggle().Owner());
    EXPECT_EQ(Stored().GetInt("CustomTileSelected"), 15);
    EXPECT_EQ(Stored().GetString("flowers"), "flowers");
    EXPECT_EQ(Stored().GetInt("ach_earned_fresh_look"), 1);
    // A second tap takes the set out again: its entry becomes empty and the count returns from 15
    // to 14.
    Tap(flowers.Toggle().Owner());
    EXPECT_EQ(Stored().GetInt("CustomTileSelected"), 14);
    EXPECT_EQ(Stored().GetString("flowers"), "");

    // As the unlock window does when the player uses a new set at a level's end.
    Scenes::Load("Game");
    playtest::Wait(1);
    // No toggle is tapped in this scene, so the static call has to store the choice and raise the
    // count from 14 to 15 by itself.
    Zelmor_CustomItem::SetTileSetChosen("flowers", true);
    EXPECT_EQ(Stored().GetInt("CustomTileSelected"), 15);
}

TEST_F(Items, ChoosingABackgroundOrAvatarStoresTheNewOne)
{
    StartMenu();
    Press("customizationButton");
    Press("Backgrounds");
    // Two in turn, so at least one tap has to change the stored id, whichever background was
    // selected before.
    for (const std::string id : {"bg1", "bg2"})
    {
        Tap(ItemOf(Tab::BACKGROUNDS, id).Toggle().Owner());
        EXPECT_EQ(Stored().GetString("BackgroundId"), id);
        EXPECT_EQ(Zelmor_Main::Instance()->backgrounds.front()->GetPicture(),
                  BackgroundManager::Instance()->GetSelectedBackground());
    }
    EXPECT_EQ(BackgroundManager::Instance()->GetSelectedBackground(), BackgroundManager::Instance()->GetBackground(2));

    Press("Avatars");
    // Again two in turn. Avatars are stored as a number, while a background is stored by its text
    // id.
    for (const int avatar : {3, 5})
    {
        Tap(ItemOf(Tab::AVATARS, std::to_string(avatar)).Toggle().Owner());
        EXPECT_EQ(Stored().GetInt("SelectedAvatar"), avatar);
    }
}
