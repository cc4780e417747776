/*
 * Accepts connections on one thread and serves each on a thread of its own, which reads one
 * request, records it and runs the test's handler. State holds what these threads share, with its
 * mutex guarding the open descriptors, the requests and the list of threads. Closing down goes in
 * steps: stop accepting, shut the open connections to wake their handlers, then join the threads.
 */
#include "support/loopback_listener.h"

#include <Poco/Net/Context.h>
#include <Poco/Net/HTTPServerParams.h>
#include <Poco/Net/HTTPServerRequestImpl.h>
#include <Poco/Net/HTTPServerResponseImpl.h>
#include <Poco/Net/HTTPServerSession.h>
#include <Poco/Net/SecureStreamSocket.h>
#include <Poco/Net/ServerSocket.h>
#include <Poco/Net/StreamSocketImpl.h>
#include <Poco/Net/WebSocket.h>
#include <Poco/StreamCopier.h>
#include <fmt/core.h>

#include <array>
#include <csignal>
#include <mutex>
#include <optional>
#include <poll.h>
#include <set>
#include <thread>

using namespace Poco::Net;

namespace
{
constexpr const char* HOST = "127.0.0.1";

class SocketExchange final : public LoopbackListener::Exchange
{
public:
    // Creating `m_head` reads the request from the socket, so this blocks until the headers are
    // in. It throws a Poco exception when the client closes first, and Serve then records nothing.
    SocketExchange(const StreamSocket& socket, int descriptor)
        : m_socket(socket), m_descriptor(descriptor), m_session(socket, m_params), m_response(m_session),
          m_head(m_response, m_session, m_params)
    {
        request.method = m_head.getMethod();
        request.url = m_head.getURI();
        request.headers.insert(m_head.begin(), m_head.end());
        // A body without a Content-Length is left unread.
        if (m_head.hasContentLength())
            Poco::StreamCopier::copyToString(m_head.stream(), request.body);
    }

    void Answer(int status, std::string_view body) override
    {
        // Written by hand, past `m_response`, so any status goes out as given: Answer(404, "no")
        // sends "404 Status" with a length of 2.
        SendRaw(fmt::format("HTTP/1.1 {} Status\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body));
    }

    void SendRaw(std::string_view bytes) override { m_socket.sendBytes(bytes.data(), static_cast<int>(bytes.size())); }

    bool Stall(float seconds) override
    {
        pollfd closing{m_descriptor, POLLRDHUP, 0};
        // poll returns 0 only when the time runs out. Incoming data doesn't end the wait, as only
        // the hang-up is asked for; DropOpenConnections does end it.
        return poll(&closing, 1, static_cast<int>(seconds * 1000)) == 0;
    }

    void AcceptWebSocket() override { m_webSocket.emplace(m_head, m_response); }

    bool Ping() override
    {
        // Needs AcceptWebSocket first, since `m_webSocket` is empty until then.
        m_webSocket->sendFrame("", 0, int{WebSocket::FRAME_FLAG_FIN} | WebSocket::FRAME_OP_PING);
        // 125 bytes is the most that a control frame can carry.
        std::array<char, 125> payload;
        int flags = 0;
        m_webSocket->receiveFrame(payload.data(), payload.size(), flags);
        // Only one frame is read, so a data frame that arrives ahead of the pong gives false.
        return (flags & WebSocket::FRAME_OP_BITMASK) == WebSocket::FRAME_OP_PONG;
    }

private:
    StreamSocket m_socket;
    int m_descriptor;
    HTTPServerParams::Ptr m_params = new HTTPServerParams;
    HTTPServerSession m_session;
    HTTPServerResponseImpl m_response;
    HTTPServerRequestImpl m_head;
    std::optional<WebSocket> m_webSocket;
};
} // namespace

struct LoopbackListener::State
{
    void AcceptAll()
    {
        // Ends when accept fails, which RefuseConnections brings about by shutting the listening
        // socket down.
        for (int descriptor = 0; (descriptor = accept(listening->impl()->sockfd(), nullptr, nullptr)) >= 0;)
        {
            // Held until the thread is stored, so Serve can't erase the descriptor before it has
            // been inserted.
            const std::scoped_lock lock(mutex);
            open.insert(descriptor);
            servers.emplace_back(&State::Serve, this, descriptor);
        }
    }

    void Serve(int descriptor)
    {
        try
        {
            // Poco closes the duplicate when the socket goes. The original stays open until the
            // end of Serve, so its number can't pass to another connection while it is still in
            // `open`.
            StreamSocket socket(new StreamSocketImpl(dup(descriptor)));
            SocketExchange exchange(tls ? SecureStreamSocket::attach(socket, tls) : socket, descriptor);
            {
                // Recorded before the handler runs, so a client that has its answer will find its
                // request in Requests.
                const std::scoped_lock lock(mutex);
                requests.push_back(exchange.request);
            }
            handler(exchange);
        }
        catch (const Poco::Exception&)
        {
            // The client has hung up, which is its right.
        }
        const std::scoped_lock lock(mutex);
        // Erased and closed under one lock, so DropOpenConnections never shuts a descriptor that
        // is already closed.
        open.erase(descriptor);
        close(descriptor);
    }

    Handler handler;
    Context::Ptr tls;
    /// Bound but never listening, so that no other test is given the port while connections are refused.
    ServerSocket reservation;
    std::optional<ServerSocket> listening;
    std::jthread acceptor;

    std::mutex mutex;
    std::set<int> open;
    std::vector<platform::HttpRequest> requests;
    std::vector<std::jthread> servers;
};

LoopbackListener::LoopbackListener(Handler handler, const std::string& certificateFile)
    : m_state(std::make_unique<State>())
{
    // Writing to a connection that the client has closed would otherwise kill the whole test
    // process; now it is an error that Poco throws.
    std::signal(SIGPIPE, SIG_IGN);
    m_state->handler = std::move(handler);
    if (!certificateFile.empty())
        m_state->tls = new Context(Context::TLS_SERVER_USE, certificateFile, certificateFile, "", Context::VERIFY_NONE);
    // Port 0 lets the system pick a free one. Address reuse is turned on only afterwards, so that
    // the listening socket can bind to the same port.
    m_state->reservation.bind(SocketAddress(HOST, 0), false, false);
    m_state->reservation.setReuseAddress(true);
    AcceptConnections();
}

LoopbackListener::LoopbackListener(int status, std::string body)
    : LoopbackListener([status, body = std::move(body)](Exchange& exchange) { exchange.Answer(status, body); })
{
}

LoopbackListener::~LoopbackListener()
{
    RefuseConnections();
    DropOpenConnections();
    // Joins the threads. This must happen without the mutex, which each of them takes at its end,
    // and it lasts as long as the slowest handler.
    m_state->servers.clear();
}

int LoopbackListener::Port() const
{
    return m_state->reservation.address().port();
}

std::string LoopbackListener::Url(std::string_view path) const
{
    return fmt::format("{}://{}:{}{}", m_state->tls ? "https" : "http", HOST, Port(), path);
}

std::vector<platform::HttpRequest> LoopbackListener::Requests() const
{
    const std::scoped_lock lock(m_state->mutex);
    return m_state->requests;
}

void LoopbackListener::RefuseConnections()
{
    if (!m_state->listening)
        return;
    // Shutting down wakes the blocked accept. The socket is closed only after the join, so the
    // acceptor never uses a descriptor that is gone.
    shutdown(m_state->listening->impl()->sockfd(), SHUT_RDWR);
    m_state->acceptor.join();
    m_state->listening.reset();
}

void LoopbackListener::AcceptConnections()
{
    if (m_state->listening)
        return;
    m_state->listening.emplace();
    // The same port as before, so a Url handed out earlier still works after a refusal.
    m_state->listening->bind(m_state->reservation.address(), true, false);
    m_state->listening->listen();
    m_state->acceptor = std::jthread(&State::AcceptAll, m_state.get());
}

void LoopbackListener::DropOpenConnections()
{
    const std::scoped_lock lock(m_state->mutex);
    // Only shut down here; the serving thread closes it.
    for (const int descriptor : m_state->open)
        shutdown(descriptor, SHUT_RDWR);
}
