#include "platform/game_server/built_in/built_in_game_server.h"

#include "engine/time/time.h"
#include "platform/game_server/built_in/local_server.h"

namespace platform
{
namespace
{
class LocalSocket : public RealtimeSocket
{
public:
    explicit LocalSocket(std::shared_ptr<LocalServer> server) : m_server(std::move(server)) {}

    Async<HttpReply> Connect(std::string url, float) override
    {
        const HttpReply reply = m_server->Answer({.url = std::move(url)}, WallClock::UnixSeconds());
        m_connected = reply.status == UPGRADED;
        const Promise<HttpReply> handshake;
        handshake.Resolve(reply);
        return handshake.Result();
    }

    bool IsConnected() const override { return m_connected; }
    void Close() override { m_connected = false; }

private:
    std::shared_ptr<LocalServer> m_server;
    bool m_connected = false;
};
} // namespace

BuiltInGameServer::BuiltInGameServer(const std::string& dataFolder, const std::string& serverKey)
    : m_server(std::make_shared<LocalServer>(dataFolder + "/game_server.db", serverKey))
{
}

Task<HttpReply> BuiltInGameServer::Send(HttpRequest request)
{
    // The wait comes first: a write and the game's note of it then fall into one frame, and quitting can't part them.
    co_await NextFrame();
    co_return m_server->Answer(request, WallClock::UnixSeconds());
}

std::unique_ptr<RealtimeSocket> BuiltInGameServer::NewSocket()
{
    return std::make_unique<LocalSocket>(m_server);
}
} // namespace platform
