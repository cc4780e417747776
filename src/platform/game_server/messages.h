// What is sent to the game server and what comes back. Whatever the server leaves out is empty.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform
{
struct ApiUser
{
    std::string id;
    std::string userName;
    std::string displayName;
    std::string avatarUrl;
    std::string facebookId;
    /// JSON.
    std::string metadata;
    std::string createTime;
};

struct ApiAccount
{
    ApiUser user;
};

struct ApiFriend
{
    ApiUser user;
};

/// The board's own operator says what the score does to the record.
struct RecordWrite
{
    std::string boardId;
    std::int64_t score = 0;
    /// JSON.
    std::string metadata;
};

struct RecordQuery
{
    std::string boardId;
    int limit = 100;
    /// Asks for this player's record besides the top of the board.
    std::string ownerId;
};

struct LeaderboardRecord
{
    std::string score;
    std::string rank;
    /// JSON, written by that player's game: trust none of it.
    std::string metadata;
};

struct LeaderboardRecordList
{
    std::vector<LeaderboardRecord> records;
    std::vector<LeaderboardRecord> ownerRecords;
};

/// No answer came, or one that makes no sense.
struct GameServerError : std::runtime_error
{
    using runtime_error::runtime_error;
};

/// The server answered with a status other than success.
struct GameServerRefusal : GameServerError
{
    using GameServerError::GameServerError;
};
} // namespace platform
