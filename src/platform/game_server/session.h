// A signed-in player's standing with the game server. It lives in memory only, and none of it is ever logged but the
// user id.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace platform
{
struct Session
{
    /// Empty when the text is not a token.
    static std::shared_ptr<Session> Restore(const std::string& token, const std::string& refreshToken = {});

    /// By the wall clock, `margin` seconds from now.
    bool IsExpired(int margin = 0) const;

    std::string token;
    std::string refreshToken;
    std::string userId;
    std::int64_t expiryTime = 0;

    /// How it was obtained, to obtain it again once the refresh token has run out too.
    std::string deviceId;
    std::map<std::string, std::string> variables;
};

/// Shared, so that a renewal reaches everyone who holds the session.
using SessionPointer = std::shared_ptr<Session>;
} // namespace platform
