/*
 * Plays the app at the third level, says yes to the reminder question there, and starts it again
 * to see that the answer was kept.
 */
#include "platform/journal.h"
#include "support/app_test.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace
{
using testing::Contains;
using testing::Not;
using NotificationPermission = AppTest;

TEST_F(NotificationPermission, TheThirdLevelAsksOnceWhetherRemindersMayBeShown)
{
    // The hint booster is new there, and its introduction comes first.
    Start({.scene = "Game", .preferences = {{"CurrentLevel;", 3}, {"HintInit", 1}}});
    playtest::Wait(1);
    EXPECT_FALSE(CanPress("notificationAllowButton"));
    // Pressing the hint button ends the introduction, and the question comes up after it.
    Press("hintButton");
    playtest::Wait(1);
    ASSERT_TRUE(CanPress("notificationAllowButton"));
    EXPECT_TRUE(Shows("May Glinterra remind you of new tournaments and daily rewards?"));
    EXPECT_TRUE(Overflows().empty());
    if (const char* folder = std::getenv("GLINTERRA_SHOTS"))
        driver->Screenshot(std::string(folder) + "/notification_permission.png");
    // This empties the journal, so the event found below can come from the press alone.
    platform::Journal::Take();

    Press("notificationAllowButton");
    playtest::Wait(1);
    EXPECT_FALSE(CanPress("notificationAllowButton"));
    EXPECT_THAT(TakeCalls("firebase"), Contains("c_notif_allow_and"));

    // The next run knows the answer.
    Start({.scene = "Game", .preferences = {{"CurrentLevel;", 3}}});
    playtest::Wait(1);
    // The level is the same as before, so the question stays away because of the stored answer.
    EXPECT_FALSE(CanPress("notificationAllowButton"));
    EXPECT_THAT(TakeCalls("firebase"), Not(Contains("c_notif_allow_and")));
}
} // namespace
