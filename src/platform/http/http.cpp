/*
 * Judges a reply by its outcome first and its status second, and makes Get a Send with defaults.
 */
#include "platform/http/http.h"

namespace platform
{
bool HttpReply::Succeeded() const
{
    return outcome == Outcome::Answered && status / 100 == 2;
}

std::string HttpReply::Problem() const
{
    return outcome == Outcome::Answered ? "HTTP status " + std::to_string(status) : error;
}

Async<HttpReply> Http::Get(std::string url)
{
    return Send({.url = std::move(url)});
}
} // namespace platform
