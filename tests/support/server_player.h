// Another player of a built-in server, who talks to it directly.
#pragma once

#include "platform/game_server/built_in/local_server.h"

class ServerPlayer
{
public:
    static constexpr char SERVER_KEY[] = "gravelpond";

    ServerPlayer(platform::LocalServer& server, std::string deviceId, std::int64_t startTime);

    /// Signs in first. Gives the body of the reply, and throws when that is an error.
    nlohmann::json Ask(std::string method, std::string path, std::string body = {});
    /// Takes that name, and adds the stars to both boards.
    void Earn(const std::string& nickname, int avatar, int stars);

    nlohmann::json Bucket();
    /// -1 without a record.
    std::int64_t TopWeeklyScore();
    std::int64_t TopGlobalScore();

    std::int64_t now;

private:
    platform::LocalServer& m_server;
    std::string m_deviceId;
};
