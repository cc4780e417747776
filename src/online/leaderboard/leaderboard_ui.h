// The menu's leaderboard screen. It fetches nothing itself: a synchronisation calls back with the boards.
#pragma once

#include "core/singleton_behaviour.h"
#include "engine/graphics/picture.h"

#include <nlohmann/json_fwd.hpp>

class Label;

namespace platform
{
struct LeaderboardRecordList;
} // namespace platform

namespace Zelmor::Glinterra
{
class LeaderboardOwnRecordUI;
class LeaderboardTabUI;

class LeaderboardUI : public SingletonBehaviour<LeaderboardUI>
{
public:
    void UpdateWeeklyLeaderboard(const nlohmann::json& weeklyReply);
    void UpdateGlobalLeaderboard(const platform::LeaderboardRecordList& listing);
    void UpdateGlobalOwnerRecord(std::string_view rank, std::string_view score, Picture avatar,
                                 std::string_view nickname);
    void UpdateUserAvatar();

    Handle<LeaderboardTabUI> weeklyLeaderboardTabUI;
    Handle<LeaderboardTabUI> globalLeaderboardTabUI;
    Handle<LeaderboardOwnRecordUI> globalOwnerRecord;
    Widget<Label> tournementRemainingTimeText{"tournementRemainingTimeText"};
    /// Raised when a weekly reply has arrived.
    Event<> filled;

private:
    static constexpr std::int64_t UNKNOWN = -1;

    void OnStart() override;
    Routine CountDown();

    /// When the weekly bucket ends, in Unix seconds.
    std::int64_t resetTime = UNKNOWN;
};
} // namespace Zelmor::Glinterra
