/*
 * Orders entries and turns what the server sent into values that can be shown, with a fallback for
 * numbers out of range.
 */
#include "online/leaderboard/leaderboard_entry.h"

#include "game/art/tile_art.h"
#include "game/state/data.h"
#include "platform/game_server/messages.h"
#include "platform/game_server/wire_format.h"

#include <utility>

namespace Zelmor::Glinterra
{
namespace
{
constexpr int DEFAULT_AVATAR = 11;
constexpr int MOST_CODE_POINTS = 80;
} // namespace

int LeaderBoardEntry::CompareTo(const LeaderBoardEntry* other) const
{
    if (!other || score > other->score)
        return -1;
    return score == other->score ? 0 : 1;
}

int RankOf(const platform::LeaderboardRecord& record)
{
    const std::int64_t rank = platform::wire::ParseInteger(record.rank).value_or(0);
    // A rank too large for int gives 0 instead of a wrapped number.
    return std::in_range<int>(rank) ? static_cast<int>(rank) : 0;
}

Picture LeaderboardAvatar(int avatarID)
{
    const bool isKnown = avatarID >= 1 && avatarID <= Data::TOTAL_AVATAR_COUNT;
    // Avatars are numbered from 1: 3 is at index 2, and an unknown one becomes 11, at index 10.
    return LoadAvatars().at((isKnown ? avatarID : DEFAULT_AVATAR) - 1);
}

std::string PlainText(std::string_view text)
{
    std::string plain;
    for (int codePoints = 0; const unsigned char byte : text)
    {
        // Continuation bytes don't count, so the cut falls between code points and doesn't split
        // one.
        const bool startsCodePoint = (byte & 0xc0) != 0x80;
        if (startsCodePoint && ++codePoints > MOST_CODE_POINTS)
            break;
        plain += byte < ' ' || byte == 0x7f ? ' ' : static_cast<char>(byte);
    }
    return plain;
}
} // namespace Zelmor::Glinterra
