/*
 * Opens a socket to a host, starts a watching thread on it, and then, for the secure schemes, puts
 * TLS on top. A single deadline governs it all: connecting takes its timeouts from it, and the
 * watch shuts the socket down when it passes or a stop is requested. Blocked reads and writes then
 * fail in the thread that uses the connection, which can describe the exception with
 * DescribeNetworkFailure.
 */
#include "platform/http/connection.h"

#include <Poco/Net/Context.h>
#include <Poco/Net/DNS.h>
#include <Poco/Net/NetException.h>
#include <Poco/Net/SecureStreamSocket.h>

#include <condition_variable>
#include <csignal>
#include <map>
#include <mutex>

namespace platform
{
namespace
{
using namespace Poco::Net;

Poco::Timespan TimeLeft(Connection::Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - Connection::Clock::now());
    // Callers divide the result into timeouts, so it must be positive; time that has run out is an
    // exception instead.
    if (left.count() <= 0)
        throw Poco::TimeoutException();
    return left.count();
}

/// Writing to a connection that the server has dropped must fail, not end the program.
void BlockBrokenPipeSignal()
{
    // A signal mask belongs to one thread, so each connection sets it for the thread that creates
    // it. The write then reports an error that Poco throws.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

/// Reading the authorities is slow, so it is done once, and only when a connection needs them.
Context::Ptr TlsContext(const std::string& authoritiesFile)
{
    struct Cache
    {
        std::mutex mutex;
        std::map<std::string, Context::Ptr> contexts;
    };
    // Never destroyed: a request may still be under way when the program ends.
    static Cache& cache = *new Cache;

    // Held while the authorities load, so that threads wanting the same file load it once. If
    // loading throws, the entry stays null and the next connection tries again.
    const std::scoped_lock lock(cache.mutex);
    Context::Ptr& context = cache.contexts[authoritiesFile];
    if (!context)
    {
        Context::Params params;
        // Any milder mode skips the host name check for the local host.
        params.verificationMode = Context::VERIFY_STRICT;
        params.caLocation = authoritiesFile;
        params.loadDefaultCAs = authoritiesFile.empty();
        context = new Context(Context::TLS_CLIENT_USE, params);
        context->requireMinimumProtocol(Context::PROTO_TLSV1_2);
    }
    return context;
}

StreamSocket ConnectToAnyAddress(const Poco::URI& address, Connection::Clock::time_point deadline)
{
    IPAddress literal;
    const auto hosts = IPAddress::tryParse(address.getHost(), literal) ? HostEntry::AddressList{literal}
                                                                       : DNS::hostByName(address.getHost()).addresses();
    // The remaining time is shared among the addresses still untried. With 9 seconds and three
    // addresses the first may take 3; if it is refused at once, the second may take about 4.5. One
    // dead address so can't use up all the time.
    for (auto left = static_cast<Poco::Int64>(hosts.size()); const IPAddress& host : hosts)
    {
        try
        {
            StreamSocket socket;
            socket.connect({host, address.getPort()}, TimeLeft(deadline).totalMicroseconds() / left);
            return socket;
        }
        catch (const Poco::Exception&)
        {
            if (--left == 0)
                throw;
        }
    }
    // Reached only when the list of addresses is empty, since the last failure is thrown from the
    // loop.
    throw NoAddressFoundException(address.getHost());
}
} // namespace

Connection::Clock::time_point Connection::After(float seconds)
{
    return Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(seconds));
}

Connection::Connection(const Poco::URI& address, const Terms& terms)
{
    BlockBrokenPipeSignal();
    // The name and password of an address have no place in the Host header.
    Poco::URI withoutUser = address;
    withoutUser.setUserInfo("");
    m_hostHeader = withoutUser.getAuthority();

    m_socket = ConnectToAnyAddress(address, terms.deadline);
    m_socket.setNoDelay(true);
    // Must come before the handshake, which may block on a silent server and has no deadline of
    // its own here. If a later step throws, the optional's destructor ends the thread.
    m_watch.emplace(m_socket.impl()->sockfd(), terms);

    if (address.getScheme() == "https" || address.getScheme() == "wss")
    {
        SecureStreamSocket secure =
            SecureStreamSocket::attach(m_socket, address.getHost(), TlsContext(terms.authoritiesFile));
        secure.completeHandshake();
        secure.verifyPeerCertificate(address.getHost());
        m_socket = secure;
    }
}

// The duplicate refers to the same connection, so shutting it down also wakes whoever is blocked
// on the original.
Connection::Watch::Watch(int descriptor, const Terms& terms) : m_descriptor(fcntl(descriptor, F_DUPFD_CLOEXEC, 0))
{
    m_thread = std::jthread([this, terms](const std::stop_token& dismissed) {
        // The wait accepts only one stop token, so the caller's stop and the dismissal are joined
        // into this one. A callback also runs if its stop was requested beforehand.
        std::stop_source woken;
        const std::stop_callback onStop(terms.stop, [&] { woken.request_stop(); });
        const std::stop_callback onDismissal(dismissed, [&] { woken.request_stop(); });

        std::mutex mutex;
        std::unique_lock lock(mutex);
        // The condition is constantly false, so a spurious wake-up goes back to waiting; only a
        // stop or the deadline ends it.
        std::condition_variable_any().wait_until(lock, woken.get_token(), terms.deadline, [] { return false; });
        if (!dismissed.stop_requested())
            shutdown(m_descriptor, SHUT_RDWR);
    });
}

Connection::Watch::~Watch()
{
    // Dismissed before joining, or the join would last until the deadline; closed after it, or the
    // thread could shut down a descriptor number already reused.
    m_thread.request_stop();
    m_thread.join();
    close(m_descriptor);
}

std::string DescribeNetworkFailure()
{
    try
    {
        // Rethrows the exception being handled, to sort it by type. The derived Poco type must be
        // caught before its base.
        throw;
    }
    catch (const Poco::SyntaxException&)
    {
        // Its text would quote the address, which may hold a token.
        return "Malformed address or reply";
    }
    catch (const Poco::Exception& failure)
    {
        return failure.displayText();
    }
    catch (const std::exception& failure)
    {
        return failure.what();
    }
}
} // namespace platform
