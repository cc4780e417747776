/*
 * Runs the built-in server on a database in a temporary folder and plays against it through
 * ServerPlayer, whose now field sets the player's time. The tests follow scores across the end of
 * a week, past a full bucket of 100 players and through a damaged database file.
 */
#include "platform/game_server/built_in/local_server.h"

#include "support/log_capture.h"
#include "support/server_player.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace
{
/// 2026-02-09 00:00:00 UTC.
constexpr std::int64_t MONDAY = 1770595200;

class BuiltInServer : public testing::Test
{
protected:
    LogCapture log;
    TemporaryFolder folder;
    platform::LocalServer server{folder / "server.db", ServerPlayer::SERVER_KEY};
    // Starts one second before Monday, so the first scores expire at MONDAY itself and a single
    // step of the clock reaches the next week.
    ServerPlayer ana{server, "device-of-ana", MONDAY - 1};
};
} // namespace

TEST_F(BuiltInServer, ScoresAddUpAndOnlyTheWeeklyOneEndsOnMonday)
{
    ana.Earn("Ana", 3, 12);
    ana.Earn("Ana", 3, 30);
    EXPECT_EQ(ana.Bucket(), R"({"displayNames": ["Ana"], "ownerRecords":
        [{"expiryTime": 1770595200, "metadata": {"avatar": 3, "nickname": "Ana"}, "score": 42}]})"_json);

    ana.now = MONDAY;
    // At the very second of expiry the 42 points no longer count for the week, and -1 stands for
    // having no weekly score.
    EXPECT_EQ(ana.TopWeeklyScore(), -1);
    ana.Earn("Ana", 3, 1);
    EXPECT_EQ(ana.Bucket()["ownerRecords"][0]["expiryTime"], MONDAY + 7 * 86400);
    EXPECT_EQ(ana.TopWeeklyScore(), 1);
    // The global score outlives the week: 12 + 30 + 1 = 43.
    EXPECT_EQ(ana.TopGlobalScore(), 43);
}

TEST_F(BuiltInServer, ThePlayerAfterAFullBucketOpensTheNextAndStillHasARank)
{
    // These players score 10 to 109 and fill the first bucket, so Ana with 5 opens the second and
    // ranks 101st, outside the 100 records listed. Their nickname is SQL that would drop a table
    // if it were pasted into a statement.
    for (int i = 0; i < 100; ++i)
        ServerPlayer(server, "device-number-" + std::to_string(i), ana.now)
            .Earn("'); DROP TABLE records;--", 1, 10 + i);
    ana.Earn("Ana", 3, 5);

    EXPECT_EQ(ana.Bucket()["displayNames"], R"(["Ana"])"_json);
    const std::string id = ana.Ask("GET", "/v2/account")["user"]["id"];
    auto listing = ana.Ask("GET", "/v2/leaderboard/global?limit=100&owner_ids=" + id);
    EXPECT_EQ(listing["records"].size(), 100);
    EXPECT_EQ(listing["records"][0]["score"], "109");
    EXPECT_EQ(listing["owner_records"][0]["rank"], "101");
}

TEST_F(BuiltInServer, ADamagedFileIsSetAside)
{
    const std::string rubbish(4096, 'x');
    // The server already exists at this point, so the damage shows on its next use: the first Earn
    // throws, and the second starts from an empty database.
    folder.Write("server.db", rubbish);

    EXPECT_ANY_THROW(ana.Earn("Ana", 3, 5));
    ana.Earn("Ana", 3, 5);
    EXPECT_EQ(ana.TopGlobalScore(), 5);
    EXPECT_EQ(folder.Read("server.db.damaged"), rubbish);
}
