// One TCP or TLS connection, for the background threads of HTTP requests and WebSockets.
#pragma once

#include <Poco/Net/StreamSocket.h>
#include <Poco/URI.h>

#include <chrono>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>

namespace platform
{
/// It is cut, which fails whatever waits on it, when its time is up or a stop is requested.
class Connection
{
public:
    using Clock = std::chrono::steady_clock;

    struct Terms
    {
        Clock::time_point deadline;
        std::stop_token stop;
        /// A file of certificates to trust in place of the system's.
        std::string authoritiesFile;
    };

    static Clock::time_point After(float seconds);

    /// Throws when the server can't be reached or, for "https" and "wss", can't prove that it is that host.
    Connection(const Poco::URI& address, const Terms& terms);

    Poco::Net::StreamSocket& Socket() { return m_socket; }
    const std::string& HostHeader() const { return m_hostHeader; }

    /// From here on nothing cuts the connection.
    void StopWatching() { m_watch.reset(); }

private:
    /// A thread that cuts the connection. It has a descriptor of its own, as Poco may close the socket's at any time.
    class Watch
    {
    public:
        Watch(int descriptor, const Terms& terms);
        ~Watch();

    private:
        int m_descriptor;
        std::jthread m_thread;
    };

    Poco::Net::StreamSocket m_socket;
    std::string m_hostHeader;
    std::optional<Watch> m_watch;
};

/// Call it from a catch block.
std::string DescribeNetworkFailure();
} // namespace platform
