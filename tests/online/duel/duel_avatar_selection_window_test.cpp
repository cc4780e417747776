/*
 * Walks through the menu's duel tab as a player would: choosing a name and an avatar, refilling
 * tickets with gems, going back, and meeting the level lock. StartMenu starts the app at the menu
 * with the given preferences, and the tests press buttons by name and compare the screen with what
 * was stored. Preferences last from one start to the next, so a second StartMenu in a test
 * continues with what the first one left, apart from the entries it sets itself.
 */
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "meta/items/custom_item.h"
#include "meta/menu/main.h"
#include "online/duel/duel_avatar_selection_window.h"
#include "support/app_test.h"

namespace Zelmor::Glinterra
{
namespace
{
class DuelTab : public AppTest
{
protected:
    void StartMenu(platform::MemoryPreferences::Entries preferences)
    {
        // Added to every start. An entry that a test passes under the same key wins, because
        // emplace doesn't replace.
        preferences.emplace("Tutorial", 0);
        Start({.scene = "Main", .preferences = std::move(preferences)});
        playtest::Wait(1);
    }

    static DuelAvatarSelectionWindow& Window() { return *Zelmor_Main::Instance()->avatarSelectionWindow; }

    static void ChooseAvatar(std::string_view id)
    {
        Press("avatarButton");
        for (Zelmor_CustomItem* item : Scenes::Root().FindAll<Zelmor_CustomItem>())
        {
            // Both are compared, since the search returns items of every tab and an id alone need
            // not tell them apart.
            if (item->tab == Zelmor_CustomItem::Tab::AVATARS && item->id == id)
                return Tap(item->Toggle().Owner());
        }
        // FAIL leaves only this helper. The test goes on and fails again at its next check.
        FAIL() << "no avatar " << id;
    }
};
} // namespace

TEST_F(DuelTab, ANewPlayerNeedsANameAndAnAvatarBeforeStarting)
{
    StartMenu({{"NickName", ""}, {"SelectedAvatar", -1}});
    ASSERT_TRUE(Window().IsOpen());
    EXPECT_TRUE(Window().IsStart());
    Press("nicknameInput");
    playtest::Type("   ");
    // Blanks alone don't count as a name.
    EXPECT_FALSE(CanPress("playButton"));
    playtest::Type("  Łucja 東京  ");
    // The name is good now, but no avatar is chosen yet, so the button stays shut.
    EXPECT_FALSE(CanPress("playButton"));

    ChooseAvatar("4");
    // The avatar is chosen outside this window, which comes back afterwards with the typed name
    // still in it.
    ASSERT_TRUE(WaitUntil([] { return Window().IsOpen(); }, 2));
    EXPECT_TRUE(Window().IsStart());
    Press("playButton");
    EXPECT_EQ(Stored().GetString("NickName"), "Łucja 東京");
    EXPECT_EQ(Stored().GetInt("SelectedAvatar"), 4);
    EXPECT_FALSE(Window().IsOpen());
    EXPECT_TRUE(CanPress("homeButton"));

    // The next start asks nothing.
    StartMenu({});
    EXPECT_FALSE(Window().IsOpen());
}

TEST_F(DuelTab, APlayerWithANameOnlyChoosesAnAvatarAndKeepsTheName)
{
    StartMenu({{"NickName", "Ana"}, {"SelectedAvatar", -1}});
    ASSERT_TRUE(Window().IsOpen());
    ChooseAvatar("7");
    Press("playButton");
    EXPECT_EQ(Stored().GetString("NickName"), "Ana");
    EXPECT_FALSE(Window().IsOpen());
}

TEST_F(DuelTab, FifteenGemsRefillTheTicketsAndFewerBuyNothing)
{
    const std::string clock = "Tue, 03 Feb 2026 11:50:00 GMT";
    for (const auto& [gems, refilled] : {std::pair(14, false), std::pair(15, true)})
    {
        // The semicolon belongs to the level's key. Without it the level would not be set and the
        // tab could stay locked.
        StartMenu({{"CurrentLevel;", 20},
                   {"duel_tutorial", 1},
                   {"RemainingDuelCount", 0},
                   {"CoolDownStart", clock},
                   {"CollectedGem", gems}});
        Press("duelButton");
        ASSERT_TRUE(Shows("0/5"));
        EXPECT_FALSE(CanPress("playButton"));
        // A 720 x 1280 screen is a narrow one.
        Press("ticketGemButtonPhone");
        // The refill costs 15 gems: 15 leave 0 and fill the tickets to 5, while 14 stay 14 and
        // bring up the warning. A purchase also clears the start of the cooldown.
        EXPECT_EQ(Stored().GetInt("CollectedGem"), refilled ? 0 : gems);
        EXPECT_EQ(Stored().GetInt("RemainingDuelCount"), refilled ? 5 : 0);
        EXPECT_EQ(Stored().GetString("CoolDownStart"), refilled ? "" : clock);
        EXPECT_EQ(CanPress("noGemsOkButton"), !refilled) << gems;
        if (refilled)
        {
            EXPECT_TRUE(WaitUntil([] { return CanPress("playButton"); }, 2));
        }
    }
}

TEST_F(DuelTab, TheBackKeyClosesTheNoGemsWarningAndThenGoesHome)
{
    StartMenu({{"CurrentLevel;", 20},
               {"duel_tutorial", 1},
               {"RemainingDuelCount", 0},
               {"CoolDownStart", "Tue, 03 Feb 2026 11:50:00 GMT"},
               {"CollectedGem", 3}});
    Press("duelButton");
    Press("ticketGemButtonPhone");
    ASSERT_TRUE(CanPress("noGemsOkButton"));

    playtest::PressBack();
    playtest::Wait(0.5f);
    // The first press takes away the warning alone. The window beneath needs a second press.
    EXPECT_FALSE(CanPress("noGemsOkButton"));
    EXPECT_TRUE(Window().IsOpen());

    playtest::PressBack();
    playtest::Wait(0.5f);
    EXPECT_FALSE(Window().IsOpen());
    EXPECT_FALSE(CanPress("noGemsOkButton"));
    // With the duel window closed, this is the home tab's play button.
    EXPECT_TRUE(CanPress("playButton"));
}

TEST_F(DuelTab, IsLockedBelowTheDuelLevelAndShowsTheRecordAbove)
{
    StartMenu({{"CurrentLevel;", 14}});
    Press("duelButton");
    EXPECT_TRUE(Shows("Reach level 15"));
    EXPECT_FALSE(Window().IsOpen());
    Press("homeButton");
    EXPECT_TRUE(CanPress("playButton"));

    StartMenu({{"CurrentLevel;", 15},
               {"duel_tutorial", 1},
               {"DuelMatchCount", 7},
               {"DuelWinCount", 3},
               {"DuelLoseCount", 1}});
    Press("duelButton");
    EXPECT_TRUE(Window().IsOpen());
    EXPECT_TRUE(Shows("Duels played: 7"));
    // The circle shows losses among decided duels, 1 / (3 + 1) = 0.25. The three draws among the
    // seven duels are left out, or it would be 1 / 7.
    EXPECT_FLOAT_EQ(Window().loseRateCircle->Fill(), 0.25f);
    EXPECT_TRUE(Overflows().empty());
}
} // namespace Zelmor::Glinterra
