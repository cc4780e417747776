/*
 * Rebuilds a session from the claims inside its token, and compares its expiry with the wall
 * clock.
 */
#include "platform/game_server/session.h"

#include "engine/time/time.h"
#include "platform/game_server/wire_format.h"

#include <nlohmann/json.hpp>

namespace platform
{
SessionPointer Session::Restore(const std::string& token, const std::string& refreshToken)
{
    const nlohmann::json claims = wire::ClaimsOf(token);
    const std::string userId = wire::TextOf(claims, "uid");
    const auto expiryTime = wire::IntegerOf(claims, "exp");
    if (userId.empty() || !expiryTime)
        return nullptr;
    return std::make_shared<Session>(Session{token, refreshToken, userId, *expiryTime});
}

bool Session::IsExpired(int margin) const
{
    // With an expiry of 1000 and a margin of 60, the session counts as expired from second 940 on.
    return WallClock::UnixSeconds() + margin >= expiryTime;
}
} // namespace platform
