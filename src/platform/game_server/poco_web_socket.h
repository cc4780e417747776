// The realtime socket as a WebSocket, kept by a background thread.
#pragma once

#include "platform/game_server/game_server.h"

namespace platform
{
class PocoWebSocket : public RealtimeSocket
{
public:
    /// What one connection shares with its thread.
    struct Line;

    /// "wss" trusts the system's certificate authorities, or only those in the file.
    explicit PocoWebSocket(std::string authoritiesFile = {});
    ~PocoWebSocket() override;

    Async<HttpReply> Connect(std::string url, float timeoutSeconds) override;
    bool IsConnected() const override;
    void Close() final;

private:
    std::string m_authoritiesFile;
    std::shared_ptr<Line> m_line;
};
} // namespace platform
