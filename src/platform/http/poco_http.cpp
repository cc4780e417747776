/*
 * Runs each request as one blocking Exchange on a background thread, which follows redirects with
 * a new connection for each hop. The connection's watch enforces the deadline and the stop by
 * shutting the socket down, so a cut shows up here as a failed or early-ending read. Exchange
 * turns every standard exception into a reply, and records how far it got, so that the caller
 * knows whether the server may have acted.
 */
#include "platform/http/poco_http.h"

#include "platform/http/connection.h"

#include <Poco/Net/HTTPClientSession.h>
#include <Poco/Net/HTTPRequest.h>
#include <Poco/Net/HTTPResponse.h>

#include <array>
#include <stdexcept>

namespace platform
{
namespace
{
using namespace Poco::Net;

constexpr int MOST_REDIRECTS = 5;

/// Poco takes a connection that ends in mid-body for the end of the body; this notices the difference.
class Session : public HTTPClientSession
{
public:
    using HTTPClientSession::HTTPClientSession;

    bool RanDry() const { return m_ranDry; }

protected:
    int read(char* buffer, std::streamsize length) override
    {
        // Zero bytes mean that the other side has ended the connection. A body that is read to its
        // declared length or last chunk needs no such read, so the flag stays false.
        const int count = HTTPClientSession::read(buffer, length);
        m_ranDry = count == 0;
        return count;
    }

private:
    bool m_ranDry = false;
};

void Write(Session& session, const Connection& connection, const Poco::URI& address, const HttpRequest& request)
{
    const std::string target = address.getPathAndQuery();
    HTTPRequest head(request.method, target.starts_with('/') ? target : "/" + target, HTTPMessage::HTTP_1_1);
    head.setHost(connection.HostHeader());
    for (const auto& [name, value] : request.headers)
        head.set(name, value);
    // Set even for an empty body, as the server must learn that none follows.
    if (request.method != "GET")
        head.setContentLength(static_cast<std::streamsize>(request.body.size()));
    session.sendRequest(head) << request.body;
}

std::string ReadBody(Session& session, HTTPResponse& head, std::size_t sizeLimit)
{
    std::istream& stream = session.receiveResponse(head);
    std::string body;
    std::array<char, 16 * 1024> block;
    while (stream)
    {
        stream.read(block.data(), block.size());
        body.append(block.data(), static_cast<std::size_t>(stream.gcount()));
        // Checked after each block, so an endless reply holds at most one block more than the
        // limit.
        if (body.size() > sizeLimit)
            throw std::runtime_error("The reply is too long");
    }
    // Without a length or chunks, the end of the connection is the proper end of the body, and
    // running dry proves nothing.
    const bool lengthIsKnown = head.hasContentLength() || head.getChunkedTransferEncoding();
    if (stream.bad() || (lengthIsKnown && session.RanDry()))
        throw std::runtime_error("The reply broke off");
    return body;
}

bool WasCut(const Connection::Terms& terms)
{
    return Connection::Clock::now() >= terms.deadline || terms.stop.stop_requested();
}

HttpReply Exchange(const HttpRequest& request, const Connection::Terms& terms)
{
    // Stays so through connecting and the TLS handshake. It changes before the first byte is
    // written, because even a write that fails may have delivered something, and a redirect never
    // changes it back.
    auto outcome = HttpReply::Outcome::NeverSent;
    try
    {
        Poco::URI address(request.url);
        // Five redirects allow six requests, and all of them share the one deadline in the terms.
        for (int redirects = 0; redirects <= MOST_REDIRECTS; ++redirects)
        {
            const bool secure = address.getScheme() == "https";
            if ((!secure && address.getScheme() != "http") || address.getHost().empty())
                throw std::runtime_error("Not a web address");

            Connection connection(address, terms);
            Session session(connection.Socket());
            outcome = HttpReply::Outcome::Unanswered;
            Write(session, connection, address, request);
            HTTPResponse head;
            std::string body = ReadBody(session, head, request.sizeLimit);
            // A cut by the watch also looks like the end of the connection. For a body of unknown
            // length this is the only sign that it may be incomplete.
            if (session.RanDry() && WasCut(terms))
                throw Poco::TimeoutException();

            const int status = head.getStatus();
            // A redirect that is not followed is returned as the answer, with its 3xx status.
            // Following one with headers would pass them on to another address.
            if (status / 100 != 3 || !head.has("Location") || request.method != "GET" || !request.headers.empty())
                return {.status = status, .body = std::move(body)};

            // The location may be relative, and is resolved against the address just requested.
            address.resolve(head.get("Location"));
            if (secure && address.getScheme() != "https")
                throw std::runtime_error("Redirected away from HTTPS");
        }
        throw std::runtime_error("Too many redirects");
    }
    catch (const std::exception&)
    {
        // A cut surfaces as some socket error, so the terms are checked first. A requested stop is
        // reported as a timeout too.
        return {.outcome = outcome, .error = WasCut(terms) ? "Timed out" : DescribeNetworkFailure()};
    }
}
} // namespace

PocoHttp::PocoHttp(std::string authoritiesFile) : m_authoritiesFile(std::move(authoritiesFile)) {}

PocoHttp::~PocoHttp()
{
    m_stop.request_stop();
}

Async<HttpReply> PocoHttp::Send(HttpRequest request)
{
    // The deadline is taken now, so time spent waiting for a thread counts. The task owns its
    // request and terms and uses nothing of this object, which may be gone before it ends.
    Connection::Terms terms{Connection::After(request.timeoutSeconds), m_stop.get_token(), m_authoritiesFile};
    return RunInBackground(
        [request = std::move(request), terms = std::move(terms)] { return Exchange(request, terms); });
}
} // namespace platform
