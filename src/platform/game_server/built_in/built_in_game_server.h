// The game server for a game that is given none: it answers inside the process and opens no port.
#pragma once

#include "platform/game_server/game_server.h"

namespace platform
{
class LocalServer;

/// Every reply takes the same number of frames, and the time is the wall clock's, so a played game repeats exactly.
class BuiltInGameServer : public GameServer
{
public:
    /// The database in the folder is first touched by the first request.
    BuiltInGameServer(const std::string& dataFolder, const std::string& serverKey);

    Task<HttpReply> Send(HttpRequest request) override;
    std::unique_ptr<RealtimeSocket> NewSocket() override;

private:
    std::shared_ptr<LocalServer> m_server;
};
} // namespace platform
