// The way to the game server: requests and realtime sockets, over the network or to the built-in server.
#pragma once

#include "platform/http/http.h"

#include <memory>

namespace platform
{
/// It carries nothing of the game's; it only answers the server's pings. Destroying it closes it.
class RealtimeSocket
{
public:
    /// The status with which the server accepts a socket.
    static constexpr int UPGRADED = 101;

    virtual ~RealtimeSocket() = default;

    /// Gives the server's reply to the handshake.
    virtual Async<HttpReply> Connect(std::string url, float timeoutSeconds) = 0;
    virtual bool IsConnected() const = 0;
    /// Returns at once. It also ends a handshake under way.
    virtual void Close() = 0;
};

/// The game talks to it through a GameServerClient.
class GameServer
{
public:
    virtual ~GameServer() = default;

    virtual Task<HttpReply> Send(HttpRequest request) = 0;
    virtual std::unique_ptr<RealtimeSocket> NewSocket() = 0;
};
} // namespace platform
