/*
 * Keeps the realtime socket connected by checking it periodically and starting an attempt when it
 * is down and not paused. Init needs a controller that already has its client. An attempt gets a
 * session from the controller, then connects the socket, and callers that ask meanwhile share its
 * result.
 */
#include "online/server/socket_connection_handler.h"

#include "engine/base/log.h"
#include "online/server/nakama_controller.h"
#include "platform/game_server/game_server_client.h"

namespace Zelmor::Glinterra
{
void SocketConnectionHandler::Init(NakamaController& controller)
{
    // An attempt under way is left to finish: it may be in the middle of writing a score.
    m_checkLoop.Stop();
    m_controller = controller;
    m_socket = controller.Client()->NewSocket();
    m_checkLoop = StartRoutine(CheckConnection());
}

Routine SocketConnectionHandler::CheckConnection()
{
    while (true)
    {
        if (!m_isPaused && !IsConnected())
            ConnectAsync();
        co_await Seconds(CHECK_PERIOD);
    }
}

Async<bool> SocketConnectionHandler::ConnectAsync()
{
    if (!checkConnectionTask || checkConnectionTask->IsReady())
    {
        const Promise<bool> result;
        // Set this before starting the routine, so that a call made during the attempt finds it
        // and doesn't start a second one.
        checkConnectionTask = result.Result();
        StartRoutine(RunAttempt(result));
    }
    return *checkConnectionTask;
}

Routine SocketConnectionHandler::RunAttempt(Promise<bool> result)
{
    auto attempt = TryToConnectAsync();
    const bool connected = co_await attempt;
    result.Resolve(connected);
}

Task<bool> SocketConnectionHandler::TryToConnectAsync()
{
    if (IsConnected())
        co_return true;

    // Failures must become false here. An exception that escaped would skip the Resolve in
    // RunAttempt, and ConnectAsync would keep handing out a result that never arrives.
    try
    {
        auto gettingSession = m_controller->GetSessionAsync(shouldReauthenticate);
        const platform::SessionPointer session = co_await gettingSession;

        const auto client = m_controller->Client();
        auto connecting =
            client->Connect(*m_socket, session, {.appearOnline = false, .timeoutSeconds = 30, .languageTag = "en"});
        co_await connecting;
        shouldReauthenticate = false;
        m_lastProblem.clear();
        co_return true;
    }
    catch (const std::exception& failure)
    {
        // After a refusal the next attempt drops the session and signs in again; other failures,
        // such as a timeout, leave this flag alone.
        if (dynamic_cast<const platform::GameServerRefusal*>(&failure))
            shouldReauthenticate = true;
        // Repeated attempts log the same problem once. A success clears the text, so the problem
        // is logged again if it returns.
        if (std::exchange(m_lastProblem, failure.what()) != failure.what())
            Log::Warning("Couldn't connect to the game server: {}", m_lastProblem);
    }
    co_return false;
}

Routine SocketConnectionHandler::SafeCloseAsync()
{
    // The check loop reconnects later unless it is paused.
    if (IsConnected())
        m_socket->Close();
    co_return;
}

void SocketConnectionHandler::OnApplicationQuit()
{
    // The socket doesn't exist until Init has run.
    if (m_socket)
        m_socket->Close();
}
} // namespace Zelmor::Glinterra
