#include "support/app_test.h"

using SettingsScreen = AppTest;

TEST_F(SettingsScreen, NamesTheLanguageAndSwitchesTheMenuToAPickedOne)
{
    Start({.scene = "Main", .preferences = {{"NickName", "Ana"}, {"SelectedAvatar", 3}}});
    Press("settingsButton");
    Press("ENGLISH");
    Press("日本語");
    EXPECT_EQ(Stored().GetInt("PreferredLanguage"), 22);
    Press("closeButton");
    EXPECT_TRUE(Shows("日本語"));
    EXPECT_TRUE(Shows("設定"));
    EXPECT_TRUE(Overflows().empty());
}
