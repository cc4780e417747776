// Keeps the realtime socket connected, and thereby the player signed in.
#pragma once

#include "engine/scene/component.h"
#include "platform/game_server/game_server.h"

namespace Zelmor::Glinterra
{
class NakamaController;

class SocketConnectionHandler : public Component
{
public:
    static constexpr float CHECK_PERIOD = 2;

    /// Makes a socket with the controller's client and starts the check loop, in place of any earlier ones.
    void Init(NakamaController& controller);

    /// Null before Init.
    platform::RealtimeSocket* Socket() const { return m_socket.get(); }
    bool IsConnected() const { return m_socket && m_socket->IsConnected(); }
    bool IsPaused() const { return m_isPaused; }
    void SetIsPaused(bool isPaused) { m_isPaused = isPaused; }

    /// Starts an attempt, unless one is under way, and gives its result.
    Async<bool> ConnectAsync();
    Task<bool> TryToConnectAsync();
    Routine SafeCloseAsync();

private:
    void OnApplicationQuit() override;

    Routine CheckConnection();
    Routine RunAttempt(Promise<bool> result);

    Handle<NakamaController> m_controller;
    std::unique_ptr<platform::RealtimeSocket> m_socket;
    RoutineHandle m_checkLoop;
    std::optional<Async<bool>> checkConnectionTask;
    bool shouldReauthenticate = false;
    bool m_isPaused = false;
    /// A player who is offline would otherwise fill the log with the same line.
    std::string m_lastProblem;
};
} // namespace Zelmor::Glinterra
