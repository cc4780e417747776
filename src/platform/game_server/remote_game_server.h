// A game server on the network.
#pragma once

#include "platform/game_server/game_server.h"

namespace platform
{
/// Its requests go through the installed Http.
class RemoteGameServer : public GameServer
{
public:
    Task<HttpReply> Send(HttpRequest request) override;
    std::unique_ptr<RealtimeSocket> NewSocket() override;
};
} // namespace platform
