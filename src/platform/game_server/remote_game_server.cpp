/*
 * Passes requests on to the installed Http and returns the replies unchanged; each call for a
 * socket makes a new PocoWebSocket that the caller owns.
 */
#include "platform/game_server/remote_game_server.h"

#include "platform/game_server/poco_web_socket.h"
#include "platform/services.h"

namespace platform
{
Task<HttpReply> RemoteGameServer::Send(HttpRequest request)
{
    const Async<HttpReply> pending = Use<Http>().Send(std::move(request));
    HttpReply reply = co_await pending;
    co_return reply;
}

std::unique_ptr<RealtimeSocket> RemoteGameServer::NewSocket()
{
    return std::make_unique<PocoWebSocket>();
}
} // namespace platform
