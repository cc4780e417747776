/*
 * Acts as a second player by handing requests straight to the server object, with the public `now`
 * as the time of each. Every request goes through Ask, which signs in first and then sends the
 * real request with the new token. Scores come from the first record of a reply.
 */
#include "support/server_player.h"

#include "online/server/record_metadata.h"
#include "platform/game_server/wire_format.h"

#include <nlohmann/json.hpp>

using namespace platform;
using nlohmann::json;

namespace
{
// An empty list gives -1, but a record without a readable score gives 0.
std::int64_t FirstScore(const json& records)
{
    return records.empty() ? -1 : wire::IntegerOf(records.front(), "score").value_or(0);
}
} // namespace

ServerPlayer::ServerPlayer(LocalServer& server, std::string deviceId, std::int64_t startTime)
    : now(startTime), m_server(server), m_deviceId(std::move(deviceId))
{
}

json ServerPlayer::Ask(std::string method, std::string path, std::string body)
{
    // Serves both requests below, so a refused sign-in throws before the real request is sent.
    const auto send = [this](const HttpRequest& request) {
        const HttpReply reply = m_server.Answer(request, now);
        return reply.Succeeded() ? json::parse(reply.body) : throw std::runtime_error(reply.body);
    };
    const std::string token = send({"POST",
                                    "/v2/account/authenticate/device",
                                    {{"Authorization", wire::BasicAuthorization(SERVER_KEY)}},
                                    json{{"id", m_deviceId}}.dump()})
                                  .at("token");
    return send({std::move(method), std::move(path), {{"Authorization", "Bearer " + token}}, std::move(body)});
}

void ServerPlayer::Earn(const std::string& nickname, int avatar, int stars)
{
    // Each call throws on an error reply, so a failure here leaves both boards untouched.
    Ask("PUT", "/v2/account", json{{"display_name", nickname}}.dump());
    const json write = {{"score", stars}, {"metadata", Zelmor::Glinterra::RecordMetadata{nickname, avatar}.ToText()}};
    Ask("PUT", "/v2/tournament/bucketed_weekly", write.dump());
    Ask("POST", "/v2/leaderboard/global", write.dump());
}

json ServerPlayer::Bucket()
{
    // The payload is JSON text inside a JSON string, hence the second parse.
    return json::parse(wire::TextOf(Ask("POST", "/v2/rpc/get_bucket_records_around_user"), "payload"));
}

std::int64_t ServerPlayer::TopWeeklyScore()
{
    return FirstScore(wire::ArrayOf(Bucket(), "ownerRecords"));
}

std::int64_t ServerPlayer::TopGlobalScore()
{
    return FirstScore(wire::ArrayOf(Ask("GET", "/v2/leaderboard/global?limit=1"), "records"));
}
