/*
 * Holds a web socket open on a background thread that answers the server's pings. Connect starts
 * the thread with a Line, the state it shares with the PocoWebSocket: the thread reports the
 * handshake and the connection through it, and Close asks it to stop. Keep runs the whole life of
 * one connection, from the handshake to the last frame.
 */
#include "platform/game_server/poco_web_socket.h"

#include "platform/http/connection.h"

#include <Poco/Net/HTTPClientSession.h>
#include <Poco/Net/HTTPRequest.h>
#include <Poco/Net/HTTPResponse.h>
#include <Poco/Net/NetException.h>
#include <Poco/Net/WebSocket.h>

#include <vector>

namespace platform
{
using namespace Poco::Net;

// The thread holds its own reference, so a Line outlives the PocoWebSocket if need be. Each
// Connect makes a new one, which keeps an old thread from touching the state of a newer
// connection.
struct PocoWebSocket::Line
{
    Promise<HttpReply> handshake;
    std::stop_source closing;
    std::atomic<bool> connected = false;
};

namespace
{
/// The server pings every 15 seconds, so this much silence means that the connection has died unnoticed.
constexpr long SILENCE_SECONDS = 45;
constexpr int LARGEST_FRAME = 64 * 1024;

/// Returns, or throws, when either side has closed.
void AnswerPings(WebSocket& socket, const std::stop_token& closing)
{
    socket.setReceiveTimeout({SILENCE_SECONDS, 0});
    socket.setSendTimeout({SILENCE_SECONDS, 0});
    // Nothing else wakes receiveFrame, and it leaves the way out open for the close frame.
    const std::stop_callback wake(closing, [descriptor = socket.impl()->sockfd()] { shutdown(descriptor, SHUT_RD); });

    std::vector<char> payload(LARGEST_FRAME);
    while (!closing.stop_requested())
    {
        int flags = 0;
        const int length = socket.receiveFrame(payload.data(), LARGEST_FRAME, flags);
        const int operation = flags & WebSocket::FRAME_OP_BITMASK;
        // Length 0 with no flags is Poco's sign that the connection has ended, as it does after
        // the wake-up above. An empty ping also has length 0, but its flags are set.
        if (length < 0 || (length == 0 && flags == 0) || operation == WebSocket::FRAME_OP_CLOSE)
            break;
        // A pong must carry the ping's payload. Frames of other kinds are dropped.
        if (operation == WebSocket::FRAME_OP_PING)
            socket.sendFrame(payload.data(), length, int{WebSocket::FRAME_FLAG_FIN} | WebSocket::FRAME_OP_PONG);
    }
    socket.shutdown();
}

void Keep(PocoWebSocket::Line& line, const std::string& url, const Connection::Terms& terms)
{
    // Declared outside the try block so that the handler can still read the status.
    HTTPResponse response;
    try
    {
        const Poco::URI address(url);
        Connection connection(address, terms);
        HTTPClientSession session(connection.Socket());
        HTTPRequest request(HTTPRequest::HTTP_GET, address.getPathAndQuery(), HTTPMessage::HTTP_1_1);
        request.setHost(connection.HostHeader());
        WebSocket socket(session, request, response);
        connection.StopWatching();

        // Set before the handshake resolves, so whoever waits for it finds IsConnected true. The
        // handler also relies on it to avoid resolving the promise twice.
        line.connected = true;
        line.handshake.Resolve({.status = RealtimeSocket::UPGRADED});
        AnswerPings(socket, terms.stop);
    }
    catch (const std::exception& failure)
    {
        const int status = response.getStatus();
        // A server that answers 401 yields a reply with that status. A handshake can also fail
        // after a 101, for instance over a wrong header; passing that status on would look like
        // success, so it counts as unanswered.
        const bool refused = dynamic_cast<const WebSocketException*>(&failure) && status != RealtimeSocket::UPGRADED;
        if (!line.connected && refused)
            line.handshake.Resolve({.status = status});
        else if (!line.connected)
            line.handshake.Resolve({.outcome = HttpReply::Outcome::Unanswered, .error = DescribeNetworkFailure()});
    }
    line.connected = false;
}
} // namespace

PocoWebSocket::PocoWebSocket(std::string authoritiesFile) : m_authoritiesFile(std::move(authoritiesFile)) {}

PocoWebSocket::~PocoWebSocket()
{
    Close();
}

Async<HttpReply> PocoWebSocket::Connect(std::string url, float timeoutSeconds)
{
    Close();
    m_line = std::make_shared<Line>();
    const Connection::Terms terms{Connection::After(timeoutSeconds), m_line->closing.get_token(), m_authoritiesFile};
    StartBackgroundThread([line = m_line, url = std::move(url), terms] { Keep(*line, url, terms); });
    return m_line->handshake.Result();
}

bool PocoWebSocket::IsConnected() const
{
    return m_line && m_line->connected;
}

void PocoWebSocket::Close()
{
    // The thread isn't waited for. Once m_line is dropped, IsConnected is false, even if the
    // thread is still sending its close frame.
    if (m_line)
        m_line->closing.request_stop();
    m_line.reset();
}
} // namespace platform
