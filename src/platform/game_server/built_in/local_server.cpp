#include "platform/game_server/built_in/local_server.h"

#include "engine/base/log.h"
#include "platform/game_server/game_server.h"
#include "platform/game_server/wire_format.h"

#include <Poco/Exception.h>
#include <Poco/URI.h>
#include <nlohmann/json.hpp>

#include <cstdio>

namespace platform
{
namespace
{
constexpr int TOKEN_SECONDS = 60;
constexpr int REFRESH_TOKEN_SECONDS = 3600;
constexpr std::string_view BEARER = "Bearer ";

HttpReply Success(const nlohmann::json& body)
{
    return {.status = 200, .body = wire::JsonText(body)};
}

HttpReply Failure(int status, int code, const std::string& message)
{
    return {.status = status, .body = wire::JsonText({{"code", code}, {"message", message}})};
}

std::string Parameter(const Poco::URI& address, std::string_view wanted)
{
    for (const auto& [name, value] : address.getQueryParameters())
    {
        if (name == wanted)
            return value;
    }
    return {};
}

std::string UserName(std::int64_t accountNumber)
{
    return fmt::format("player{}", accountNumber);
}
} // namespace

LocalServer::LocalServer(std::string databasePath, std::string serverKey)
    : m_databasePath(std::move(databasePath)), m_serverKey(std::move(serverKey))
{
}

HttpReply LocalServer::Answer(const HttpRequest& request, std::int64_t now)
{
    m_now = now;
    try
    {
        return Route(request);
    }
    catch (const Refusal& refusal)
    {
        return Failure(refusal.status, refusal.code, refusal.message);
    }
    catch (const Poco::SyntaxException&)
    {
        return Failure(400, 3, "Malformed address.");
    }
    catch (const ServerStore::Error& error)
    {
        Log::Warning("The leaderboards in {} can't be used: {}", m_databasePath, error.what());
        m_store.reset();
        if (error.isDamage)
            SetDamagedStoreAside();
        return Failure(500, 13, "Database error.");
    }
}

HttpReply LocalServer::Route(const HttpRequest& request)
{
    const Poco::URI address(request.url);
    const std::string call = request.method + " " + address.getPath();
    const Json body = wire::ParseJson(request.body);
    const auto header = request.headers.find("Authorization");
    const std::string authorization = header != request.headers.end() ? header->second : "";

    if (call == "GET /ws")
    {
        Holder(m_tokens, Parameter(address, "token"), "Missing or invalid token");
        return {.status = RealtimeSocket::UPGRADED};
    }

    const bool signsIn = call == "POST /v2/account/authenticate/device";
    if (signsIn || call == "POST /v2/account/session/refresh")
    {
        if (authorization != wire::BasicAuthorization(m_serverKey))
            throw Refusal{401, 16, "Server key invalid"};
        if (signsIn)
            return Success(SignIn(body));
        return Success(
            IssueTokens(Holder(m_refreshTokens, wire::TextOf(body, "token"), "Refresh token invalid or expired.")));
    }

    const std::string token = authorization.starts_with(BEARER) ? authorization.substr(BEARER.size()) : "";
    const Account account = Holder(m_tokens, token, "Auth token invalid");
    const ServerStore::Board global{"global"};
    if (call == "GET /v2/account")
        return Success(Describe(account));
    if (call == "PUT /v2/account")
        return Success(UpdateAccount(account, body));
    if (call == "PUT /v2/tournament/" + WeeklyBoard().id)
        return Success(WriteRecord(WeeklyBoard(), account, body));
    if (call == "POST /v2/leaderboard/" + global.id)
        return Success(WriteRecord(global, account, body));
    if (call == "GET /v2/leaderboard/" + global.id)
        return Success(ListRecords(global, Parameter(address, "limit"), Parameter(address, "owner_ids")));
    if (call == "POST /v2/rpc/get_bucket_records_around_user")
        return Success({{"payload", wire::JsonText(BucketOf(account))}});
    throw Refusal{404, 5, "Not found."};
}

ServerStore& LocalServer::Store()
{
    return m_store ? *m_store : m_store.emplace(m_databasePath);
}

void LocalServer::SetDamagedStoreAside()
{
    for (const std::string suffix : {"", "-wal", "-shm"})
        std::rename((m_databasePath + suffix).c_str(), (m_databasePath + ".damaged" + suffix).c_str());
    m_tokens.clear();
    m_refreshTokens.clear();
}

std::string LocalServer::UserId(std::int64_t accountNumber)
{
    return fmt::format("00000000-0000-4000-8000-{:012x}", accountNumber);
}

LocalServer::Json LocalServer::SignIn(const Json& body)
{
    const std::string deviceId = wire::TextOf(body, "id");
    if (deviceId.size() < 10 || deviceId.size() > 128)
        throw Refusal{400, 3, "Device ID invalid, must be 10-128 bytes."};

    const bool created = Store().EnsureAccount(deviceId, m_now);
    Json reply = IssueTokens(Store().AccountOf(deviceId));
    if (created)
        reply["created"] = true;
    return reply;
}

LocalServer::Json LocalServer::IssueTokens(const Account& account)
{
    return {{"token", Issue(m_tokens, account, TOKEN_SECONDS)},
            {"refresh_token", Issue(m_refreshTokens, account, REFRESH_TOKEN_SECONDS)}};
}

std::string LocalServer::Issue(Grants& grants, const Account& account, int lifetime)
{
    std::erase_if(grants, [this](const auto& entry) { return entry.second.expiryTime <= m_now; });

    const Json claims = {{"tid", std::to_string(++m_tokensIssued)},
                         {"uid", UserId(account.number)},
                         {"usn", UserName(account.number)},
                         {"exp", m_now + lifetime}};
    std::string token = wire::TokenPart({{"alg", "none"}}) + "." + wire::TokenPart(claims) + ".";
    grants[token] = {account.deviceId, m_now + lifetime};
    return token;
}

LocalServer::Account LocalServer::Holder(const Grants& grants, const std::string& token, const char* refusal)
{
    const auto found = grants.find(token);
    if (found == grants.end() || found->second.expiryTime <= m_now)
        throw Refusal{401, 16, refusal};
    return Store().AccountOf(found->second.deviceId);
}

LocalServer::Json LocalServer::Describe(const Account& account) const
{
    const Json user = {{"id", UserId(account.number)},
                       {"username", UserName(account.number)},
                       {"display_name", account.displayName},
                       {"avatar_url", account.avatarUrl},
                       {"metadata", "{}"},
                       {"create_time", wire::TimeText(account.createTime)}};
    return {{"user", user}};
}

LocalServer::Json LocalServer::UpdateAccount(Account account, const Json& body)
{
    if (body.contains("display_name"))
        account.displayName = wire::TextOf(body, "display_name");
    if (body.contains("avatar_url"))
        account.avatarUrl = wire::TextOf(body, "avatar_url");
    Store().Update(account);
    return Json::object();
}
} // namespace platform
