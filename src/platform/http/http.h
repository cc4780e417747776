// Requests to web servers. No frame waits for one, and neither does quitting.
#pragma once

#include "engine/time/async.h"

#include <cstddef>
#include <map>
#include <string>

namespace platform
{
struct HttpRequest
{
    std::string method = "GET";
    std::string url;
    std::map<std::string, std::string> headers;
    std::string body;
    /// For the whole exchange, however slowly the server drips its reply.
    float timeoutSeconds = 15;
    /// A longer reply is a failure.
    std::size_t sizeLimit = 1024 * 1024;
};

struct HttpReply
{
    enum class Outcome
    {
        /// A whole reply came, with whatever status.
        Answered,
        /// The server can't have seen the request.
        NeverSent,
        /// No usable reply came, but the server may have acted on the request.
        Unanswered,
    };

    Outcome outcome = Outcome::Answered;
    int status = 0;
    /// Text or bytes.
    std::string body;
    /// Why there is no answer.
    std::string error;

    /// Answered with a status of 2xx.
    bool Succeeded() const;
    /// What went wrong, for the log.
    std::string Problem() const;
};

/// A failure is a reply like any other: the results never throw.
class Http
{
public:
    virtual ~Http() = default;

    /// A GET without headers of its own follows redirects, though never from HTTPS to HTTP.
    virtual Async<HttpReply> Send(HttpRequest request) = 0;

    Async<HttpReply> Get(std::string url);
};
} // namespace platform
