/*
 * Fills the weekly and global leaderboards from the built-in server or from hand-made records and
 * compares the visible rows as text. Open starts the menu as Ana and waits for the first download,
 * and Rows turns a list into lines of rank, name, score and avatar. Broken records, shrinking
 * lists and a changed avatar are then passed to the screen directly, without a server in between.
 */
#include "online/leaderboard/leaderboard_ui.h"

#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/art/tile_art.h"
#include "online/leaderboard/leaderboard_own_record_ui.h"
#include "online/leaderboard/leaderboard_tab_ui.h"
#include "platform/game_server/messages.h"
#include "scenes/main/leaderboard_screen.h"
#include "support/app_test.h"
#include "support/server_player.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

using namespace Zelmor::Glinterra;
using testing::ElementsAre;

namespace
{
class Leaderboard : public AppTest
{
protected:
    /// Opens the menu as Ana, and waits until the built-in server has filled the screen.
    void Open(std::int64_t unsentStars = 0)
    {
        // The stars are stored as not yet sent, so they reach the boards through the game's own
        // synchronisation.
        Start({.scene = "Main",
               .preferences = {{"NickName", "Ana"}, {"SelectedAvatar", 3}, {"BucketedScore", unsentStars}}});
        if (!Screen())
            BuildLeaderboardScreen(Scenes::Root());
        ASSERT_TRUE(WaitUntil([this] { return log.Has("Total entry count"); }));
    }

    // Empty as long as no screen exists, which is how Open knows whether it has to build one.
    static const Handle<LeaderboardUI>& Screen() { return LeaderboardUI::Instance(); }

    /// Each row on show as "rank name score avatar", with a star for the highlight.
    static std::vector<std::string> Rows(const LeaderboardTabUI& list)
    {
        const std::vector<Picture> avatars = LoadAvatars();
        std::vector<std::string> rows;
        for (std::size_t i = 0; i < list.leaderboardRecords.size(); ++i)
        {
            // Avatars count from 1. A picture that isn't in the list gives the list's size plus
            // one.
            const auto avatar = std::ranges::find(avatars, list.avatarImages[i]->GetPicture()) - avatars.begin() + 1;
            // A list keeps row objects that it isn't using, and these are inactive. Counting them
            // would show rows of an earlier, longer update.
            if (list.leaderboardRecords[i]->IsActive())
                rows.push_back(fmt::format("{} {} {} {}{}", list.rankTexts[i]->Text(), list.nicknameTexts[i]->Text(),
                                           list.scoreTexts[i]->Text(), avatar,
                                           list.leaderboardRecords[i]->Get<Image>().IsEnabled() ? "*" : ""));
        }
        return rows;
    }
};
} // namespace

TEST_F(Leaderboard, StarsReachBothListsWhichScrollToThePlayer)
{
    {
        // The server lives only in this block. It has to let go of its database before the game
        // opens the same file.
        platform::LocalServer server(dataFolder / "game_server.db", ServerPlayer::SERVER_KEY);
        for (int i = 1; i < 100; ++i)
            ServerPlayer(server, fmt::format("device-number-{}", i), std::int64_t(Launch().now))
                .Earn("Rival", 5, 10 * i);
    }
    Open(505);

    for (const auto& list : {Screen()->weeklyLeaderboardTabUI, Screen()->globalLeaderboardTabUI})
    {
        const auto rows = Rows(*list);
        ASSERT_EQ(rows.size(), 100);
        EXPECT_EQ(rows[0], "1. Rival 990 5");
        // The rivals hold 10 to 990 in steps of 10. Those with 510 to 990 are 49, so 505 comes
        // 50th.
        EXPECT_EQ(rows[49], "50. Ana 505 3*");
        // The player's row sits at the height of the view port's own position, so the list has
        // scrolled to it.
        EXPECT_NEAR(list->leaderboardRecords[49]->GlobalPosition().y, list->viewPort->GlobalPosition().y, 1);
    }
    EXPECT_EQ(Screen()->globalOwnerRecord->rankText->Text(), "50");
    EXPECT_EQ(Stored().GetInt("ach_earned_apex_duellist"), 1);

    // From Tuesday noon to Monday.
    playtest::Wait(1.1f);
    // Tuesday noon to Monday midnight is 5 days and 12 hours. The seconds already played take it
    // just below, and the display rounds down.
    EXPECT_EQ(Screen()->tournementRemainingTimeText->Text(), "5d:11h:59m");
}

TEST_F(Leaderboard, UnreadableRecordsDontStopAList)
{
    Open();
    Screen()->UpdateWeeklyLeaderboard(R"({"displayNames": ["<b>Bo</b>\nb", "Ana", 4.5], "ownerRecords": [
        {"score": "7", "metadata": {"avatar": 29}, "expiryTime": 1},
        {"score": 9, "metadata": {"avatar": 8}},
        {"score": "many", "metadata": "none"},
        {"score": 8, "metadata": {"avatar": 2}},
        null]})"_json);
    // The weekly list sorts by score and numbers the rows itself. Names go by position, so the
    // fourth and fifth records have none. An unreadable score becomes 0, a line break a blank, and
    // tags stay visible as text. Ana's row shows her chosen avatar 3, not the 8 in the record.
    EXPECT_THAT(Rows(*Screen()->weeklyLeaderboardTabUI),
                ElementsAre("1. Ana 9 3*", "2.  8 2", "3. <b>Bo</b> b 7 11", "4.  0 11", "5.  0 11"));
    playtest::Wait(1.1f);
    // An expiry long past shows zeros, not a negative time.
    EXPECT_EQ(Screen()->tournementRemainingTimeText->Text(), "0d:0h:0m");

    Screen()->UpdateGlobalLeaderboard({{{"", "9", R"({"nickname": "Cy", "avatar": 0})"}, {"6", "4", "{"}}});
    // The fields are score, rank and metadata. Unlike the weekly list, this one shows the ranks it
    // was sent, here 4 and 9, and doesn't count its rows.
    EXPECT_THAT(Rows(*Screen()->globalLeaderboardTabUI), ElementsAre("4.  6 11", "9. Cy 0 11"));
}

TEST_F(Leaderboard, AnUpdateLeavesNothingOfTheLastOne)
{
    Open();
    const platform::LeaderboardRecord rival{"5", "1", R"({"nickname": "Bo", "avatar": 2})"};
    Screen()->UpdateGlobalLeaderboard({std::vector(150, rival)});
    // Of the 150 records, 100 are shown.
    EXPECT_EQ(Rows(*Screen()->globalLeaderboardTabUI).size(), 100);
    Screen()->UpdateGlobalLeaderboard({{rival}});
    EXPECT_THAT(Rows(*Screen()->globalLeaderboardTabUI), ElementsAre("1. Bo 5 2"));

    Stored().SetInt("SelectedAvatar", 7);
    Screen()->UpdateUserAvatar();
    // The own row takes the new avatar without another download.
    EXPECT_THAT(Rows(*Screen()->weeklyLeaderboardTabUI), ElementsAre("1. Ana 0 7*"));
}
