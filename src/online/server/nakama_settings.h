// Where a game server is, and the key that it expects.
#pragma once

#include <string>

namespace Zelmor::Glinterra
{
struct NakamaSettings
{
    const std::string& Scheme() const { return scheme; }
    const std::string& Host() const { return host; }
    int Port() const { return port; }
    const std::string& ServerKey() const { return serverKey; }

    std::string scheme = "http";
    std::string host = "127.0.0.1";
    int port = 7350;
    /// It comes from the settings, like every key.
    std::string serverKey;
};
} // namespace Zelmor::Glinterra
