/*
 * Picks a language through the settings, pressing what a player reads, and checks that the choice
 * is stored and that texts change on the menu and on a tab visited before.
 */
#include "support/app_test.h"

using SettingsScreen = AppTest;

TEST_F(SettingsScreen, NamesTheLanguageAndSwitchesTheMenuToAPickedOne)
{
    Start({.scene = "Main", .preferences = {{"NickName", "Ana"}, {"SelectedAvatar", 3}}});
    Press("settingsButton");
    Press("ENGLISH");
    Press("日本語");
    // The preference holds the language's number, not its name.
    EXPECT_EQ(Stored().GetInt("PreferredLanguage"), 22);
    Press("closeButton");
    EXPECT_TRUE(Shows("日本語"));
    EXPECT_TRUE(Shows("設定"));
    EXPECT_TRUE(Overflows().empty());
}

TEST_F(SettingsScreen, APickedLanguageReachesTheOtherTabsAtOnce)
{
    Start({.scene = "Main",
           .preferences = {{"CurrentLevel;", 20}, {"DuelFirstTime", 0}, {"duel_tutorial", 1}, {"DuelMatchCount", 4}}});
    Press("duelButton");
    // Seeing the English line first proves that the tab was already filled before the switch.
    ASSERT_TRUE(WaitUntil([] { return Shows("Duels played: 4"); }, 3));
    Press("homeButton");

    Press("settingsButton");
    Press("ENGLISH");
    Press("DEUTSCH");
    // One press for the picker, one for the settings.
    playtest::PressBack();
    playtest::PressBack();
    Press("duelButton");
    EXPECT_TRUE(WaitUntil([] { return Shows("Gespielte Duelle: 4"); }, 3));
    EXPECT_FALSE(Shows("Duels played: 4"));
}
