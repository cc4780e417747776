/*
 * Passes arriving leaderboard data on to the screen's widgets. The start sets off a
 * synchronisation and a countdown; replies handed in later go to the weekly tab, the global tab
 * and the player's own global row. A weekly reply also sets resetTime, which the countdown reads
 * on its next pass.
 */
#include "online/leaderboard/leaderboard_ui.h"

#include "engine/time/time.h"
#include "engine/ui/label.h"
#include "online/leaderboard/leaderboard_own_record_ui.h"
#include "online/leaderboard/leaderboard_tab_ui.h"
#include "online/server/nakama_controller.h"
#include "platform/game_server/wire_format.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Zelmor::Glinterra
{
void LeaderboardUI::OnStart()
{
    NakamaController::Instance()->StartSynchronisation();
    StartRoutine(CountDown());
}

Routine LeaderboardUI::CountDown()
{
    while (true)
    {
        // Until a weekly reply has brought an expiry time, the text is left as it is.
        if (resetTime != UNKNOWN)
        {
            const std::int64_t now = WallClock::UnixSeconds();
            // After the reset this stays at 0 instead of going negative. With 93784 seconds left
            // the text reads "1d:2h:3m", and the remaining 4 seconds are dropped.
            const std::int64_t left = std::max(resetTime, now) - now;
            tournementRemainingTimeText->SetText(
                fmt::format("{}d:{}h:{}m", left / 86400, left % 86400 / 3600, left % 3600 / 60));
        }
        co_await Seconds(1);
    }
}

void LeaderboardUI::UpdateWeeklyLeaderboard(const nlohmann::json& weeklyReply)
{
    const nlohmann::json& records = platform::wire::ArrayOf(weeklyReply, "ownerRecords");
    // An empty list, or a first record without expiryTime, leaves the earlier reset time in force.
    if (!records.empty())
        resetTime = platform::wire::IntegerOf(records.front(), "expiryTime").value_or(resetTime);
    weeklyLeaderboardTabUI->UpdateUI(weeklyReply);
    filled.Raise();
}

void LeaderboardUI::UpdateGlobalLeaderboard(const platform::LeaderboardRecordList& listing)
{
    globalLeaderboardTabUI->UpdateUI(listing);
}

void LeaderboardUI::UpdateGlobalOwnerRecord(std::string_view rank, std::string_view score, Picture avatar,
                                            std::string_view nickname)
{
    globalOwnerRecord->UpdateUI(rank, score, avatar, nickname);
}

void LeaderboardUI::UpdateUserAvatar()
{
    weeklyLeaderboardTabUI->UpdateAvatar();
}
} // namespace Zelmor::Glinterra
