// The game server's operations, as tasks for the main thread. docs/game-server.md describes the protocol.
#pragma once

#include "platform/game_server/game_server.h"
#include "platform/game_server/messages.h"
#include "platform/game_server/session.h"

namespace platform
{
/// Every task throws a GameServerError when it fails, after its retries. A session that has expired is renewed before
/// it is used. The client must outlive its tasks.
class GameServerClient
{
public:
    struct Options
    {
        std::string scheme;
        std::string host;
        int port = 0;
        std::string serverKey;
        /// It doubles with each retry.
        float retryDelaySeconds = 0;
        int retries = 0;
    };

    struct SocketOptions
    {
        bool appearOnline = false;
        float timeoutSeconds = 0;
        std::string languageTag;
    };

    explicit GameServerClient(Options options);

    /// Creates the account on first use.
    Task<SessionPointer> AuthenticateDevice(std::string deviceId, std::map<std::string, std::string> variables) const;
    Routine UpdateAccount(SessionPointer session, std::string displayName, std::string avatarUrl) const;
    Task<ApiAccount> GetAccount(SessionPointer session) const;

    /// A write may add to a score, so it is only retried when the server can't have applied it.
    Routine WriteTournamentRecord(SessionPointer session, RecordWrite write) const;
    Routine WriteLeaderboardRecord(SessionPointer session, RecordWrite write) const;
    Task<LeaderboardRecordList> ListLeaderboardRecords(SessionPointer session, RecordQuery query) const;
    /// Calls the procedure without a payload, and gives that of its reply.
    Task<std::string> Rpc(SessionPointer session, std::string id) const;

    std::unique_ptr<RealtimeSocket> NewSocket() const;
    /// The socket is only used until the task first waits.
    Routine Connect(RealtimeSocket& socket, SessionPointer session, SocketOptions options) const;

private:
    enum class Repeat
    {
        Harmless,
        CountsTwice,
    };

    struct Call
    {
        std::string method;
        std::string path;
        std::string body;
        Repeat repeat = Repeat::Harmless;
    };

    std::string Url(std::string_view scheme, std::string_view path) const;
    Task<HttpReply> Send(Call call, std::string authorization) const;
    /// Gives the body of a successful reply.
    Task<std::string> SendAs(SessionPointer session, Call call) const;
    Routine Renew(SessionPointer session) const;
    Routine WriteRecord(SessionPointer session, Call call) const;

    Options m_options;
};
} // namespace platform
