// One line of a leaderboard, and how what a server says of a player is made fit to show.
#pragma once

#include "engine/graphics/picture.h"

#include <cstdint>
#include <string>

namespace platform
{
struct LeaderboardRecord;
} // namespace platform

namespace Zelmor::Glinterra
{
struct LeaderBoardEntry
{
    /// Below 0 when this entry comes first: the higher score does, and any entry comes before none.
    int CompareTo(const LeaderBoardEntry* other) const;

    std::int64_t score = 0;
    /// -1 when there is no usable one.
    int avatarID = -1;
    std::string nickname;
    /// -1 in the weekly list, which is numbered by position.
    int rank = -1;
};

/// 0 when it can't be read.
int RankOf(const platform::LeaderboardRecord& record);
/// A number that the catalogue doesn't have gives the default avatar.
Picture LeaderboardAvatar(int avatarID);
/// On one line, and no longer than a row could ever show.
std::string PlainText(std::string_view text);
} // namespace Zelmor::Glinterra
