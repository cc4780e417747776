// Answers the game's requests as a real game server does, from a database of its own.
#pragma once

#include "platform/game_server/built_in/server_store.h"
#include "platform/http/http.h"

#include <nlohmann/json_fwd.hpp>

namespace platform
{
/// It knows nothing of the engine or the network. One request at a time.
class LocalServer
{
public:
    LocalServer(std::string databasePath, std::string serverKey);

    /// `now` is in Unix seconds. A request for a socket is answered with the status of its handshake.
    HttpReply Answer(const HttpRequest& request, std::int64_t now);

private:
    using Json = nlohmann::json;
    using Account = ServerStore::Account;

    /// Thrown to end a request with an error.
    struct Refusal
    {
        int status;
        int code;
        std::string message;
    };

    struct Grant
    {
        std::string deviceId;
        std::int64_t expiryTime;
    };
    /// By token. Only a token listed here counts, so none needs a signature.
    using Grants = std::map<std::string, Grant>;

    static std::string UserId(std::int64_t accountNumber);

    HttpReply Route(const HttpRequest& request);
    ServerStore& Store();
    void SetDamagedStoreAside();

    Json SignIn(const Json& body);
    Json IssueTokens(const Account& account);
    std::string Issue(Grants& grants, const Account& account, int lifetime);
    Account Holder(const Grants& grants, const std::string& token, const char* refusal);
    Json Describe(const Account& account) const;
    Json UpdateAccount(Account account, const Json& body);

    ServerStore::Board WeeklyBoard() const;
    Json Describe(const ServerStore::Board& board, const ServerStore::Record& record) const;
    Json WriteRecord(const ServerStore::Board& board, const Account& account, const Json& body);
    Json ListRecords(const ServerStore::Board& board, const std::string& limitText, const std::string& ownerId);
    Json BucketOf(const Account& account);

    std::string m_databasePath;
    std::string m_serverKey;
    std::optional<ServerStore> m_store;
    Grants m_tokens;
    Grants m_refreshTokens;
    int m_tokensIssued = 0;
    std::int64_t m_now = 0;
};
} // namespace platform
