/*
 * Works out which weekly score board is current, and answers writes to a board and reads from it.
 * ServerStore hands over a board's records already sorted and ranked; the methods here filter them
 * and turn them into JSON. One week's board differs from the next only in its expiry time, which
 * is derived from m_now, so m_now must hold the request's time before WeeklyBoard or BucketOf
 * runs.
 */
#include "platform/game_server/built_in/local_server.h"
#include "platform/game_server/wire_format.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>

namespace platform
{
using Record = ServerStore::Record;

ServerStore::Board LocalServer::WeeklyBoard() const
{
    using namespace std::chrono;
    // Counting from tomorrow keeps the end in the future. On a Monday, tomorrow is Tuesday and the
    // next Monday is 6 days on, so the board ends 7 days after today. On a Sunday the difference
    // is 0, and it ends at the coming midnight, UTC.
    const sys_days tomorrow = floor<days>(sys_seconds(seconds(m_now))) + days(1);
    const sys_seconds nextMonday = tomorrow + (Monday - weekday(tomorrow));
    return {"bucketed_weekly", nextMonday.time_since_epoch().count()};
}

LocalServer::Json LocalServer::Describe(const ServerStore::Board& board, const Record& record) const
{
    Json description = {{"leaderboard_id", board.id},
                        {"owner_id", UserId(record.owner)},
                        {"rank", std::to_string(record.rank)},
                        {"metadata", record.metadata}};
    if (record.score != 0)
        description["score"] = std::to_string(record.score);
    if (board.expiryTime != 0)
        description["expiry_time"] = wire::TimeText(board.expiryTime);
    return description;
}

LocalServer::Json LocalServer::WriteRecord(const ServerStore::Board& board, const Account& account, const Json& body)
{
    // A body that isn't an object contains nothing, so it gets past this line with score 0 and is
    // caught by is_object below.
    const auto score = body.contains("score") ? wire::IntegerOf(body, "score") : 0;
    const auto metadata = body.contains("metadata") ? std::optional(wire::TextOf(body, "metadata")) : std::nullopt;
    if (!body.is_object() || !score || (metadata && !wire::ParseJson(*metadata).is_object()))
        throw Refusal{400, 3, "Malformed record."};
    if (*score < 0)
        throw Refusal{500, 13, "Error writing score."};

    Store().AddScore(board, account.number, *score, metadata);
    // The rank depends on everyone's scores, so it is read back after the write.
    const auto records = Store().Records(board);
    const auto own = std::ranges::find(records, account.number, &Record::owner);
    if (own == records.end())
        throw Refusal{500, 13, "Error writing score."};
    return Describe(board, *own);
}

LocalServer::Json LocalServer::ListRecords(const ServerStore::Board& board, const std::string& limitText,
                                           const std::string& ownerId)
{
    // Text that isn't a number becomes 0 and is refused. Without any text the limit stays 0, and
    // as ranks start at 1, only the owner's record can be listed.
    const std::int64_t limit = wire::ParseInteger(limitText).value_or(0);
    if (!limitText.empty() && (limit < 1 || limit > 100))
        throw Refusal{400, 3, "Invalid limit - limit must be between 1 and 100."};

    Json reply = Json::object();
    for (const Record& record : Store().Records(board))
    {
        if (record.rank <= limit)
            reply["records"].push_back(Describe(board, record));
        if (UserId(record.owner) == ownerId)
            reply["owner_records"].push_back(Describe(board, record));
    }
    return reply;
}

LocalServer::Json LocalServer::BucketOf(const Account& account)
{
    const ServerStore::Board board = WeeklyBoard();
    const auto records = Store().Records(board);
    const auto own = std::ranges::find(records, account.number, &Record::owner);

    Json bucket = {{"ownerRecords", Json::array()}, {"displayNames", Json::array()}};
    for (const Record& record : records)
    {
        // A player without a record on this board gets two empty lists. Otherwise the lists run in
        // parallel: entry n of both belongs to the same player.
        if (own == records.end() || record.bucket != own->bucket)
            continue;
        bucket["ownerRecords"].push_back({{"expiryTime", board.expiryTime},
                                          {"metadata", wire::ParseJson(record.metadata)},
                                          {"score", record.score}});
        bucket["displayNames"].push_back(record.displayName);
    }
    return bucket;
}
} // namespace platform
