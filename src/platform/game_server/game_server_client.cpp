/*
 * Turns the game server's operations into HTTP requests and their replies into messages, sessions
 * or exceptions. An operation builds a Call and gives it to SendAs, which adds the session's
 * token, renews the session when needed and leaves the sending and the retries to Send. Signing in
 * and renewing use Send directly, with the server key in place of a token. A session is shared by
 * pointer and renewed in place, so everyone who holds it sees the new tokens.
 */
#include "platform/game_server/game_server_client.h"

#include "engine/base/log.h"
#include "platform/game_server/wire_format.h"
#include "platform/journal.h"
#include "platform/services.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace platform
{
namespace
{
using nlohmann::json;

constexpr int UNAUTHORIZED = 401;
/// A token must outlast the request's way to the server.
constexpr int RENEWAL_MARGIN_SECONDS = 5;

// A GameServerRefusal is also a GameServerError, so a caller that catches the latter gets both.
// Only a reply that was really answered becomes a refusal.
[[noreturn]] void Fail(const HttpReply& reply)
{
    // The server's own message stays out of it: it may quote the request.
    if (reply.outcome == HttpReply::Outcome::Answered)
        throw GameServerRefusal(reply.Problem());
    throw GameServerError(reply.Problem());
}

json ObjectOf(const std::string& body)
{
    json object = wire::ParseJson(body);
    if (!object.is_object())
        throw GameServerError("The reply is not a JSON object");
    return object;
}

// The result refers into the reply, so it must be used or copied while the reply lives.
const std::string& BodyOf(const HttpReply& reply)
{
    if (!reply.Succeeded())
        Fail(reply);
    return reply.body;
}

// The session comes without a device id and variables, as the reply isn't asked for them. Both
// callers fill them in.
SessionPointer SessionOf(const HttpReply& reply)
{
    const json tokens = ObjectOf(BodyOf(reply));
    SessionPointer session = Session::Restore(wire::TextOf(tokens, "token"), wire::TextOf(tokens, "refresh_token"));
    if (!session)
        throw GameServerError("The reply holds no token");
    return session;
}

// The score travels as text, and the metadata as a string that itself holds JSON.
std::string TextOfWrite(const RecordWrite& write)
{
    return wire::JsonText({{"score", std::to_string(write.score)}, {"subscore", "0"}, {"metadata", write.metadata}});
}

std::vector<LeaderboardRecord> RecordsOf(const json& list)
{
    std::vector<LeaderboardRecord> records;
    for (const json& record : list)
        records.push_back(
            {wire::TextOf(record, "score"), wire::TextOf(record, "rank"), wire::TextOf(record, "metadata")});
    return records;
}
} // namespace

GameServerClient::GameServerClient(Options options) : m_options(std::move(options)) {}

Task<SessionPointer> GameServerClient::AuthenticateDevice(std::string deviceId,
                                                          std::map<std::string, std::string> variables) const
{
    const std::string body = wire::JsonText({{"id", deviceId}, {"vars", variables}});
    const Call call{"POST", "/v2/account/authenticate/device?create=true", body};
    auto sending = Send(call, wire::BasicAuthorization(m_options.serverKey));
    const HttpReply reply = co_await sending;

    SessionPointer session = SessionOf(reply);
    // Kept for Renew, which signs in again with them when the refresh token is refused.
    session->deviceId = std::move(deviceId);
    session->variables = std::move(variables);
    co_return session;
}

Routine GameServerClient::UpdateAccount(SessionPointer session, std::string displayName, std::string avatarUrl) const
{
    const Call call{"PUT", "/v2/account", wire::JsonText({{"display_name", displayName}, {"avatar_url", avatarUrl}})};
    auto sending = SendAs(session, call);
    const std::string body = co_await sending;
    // The content isn't needed; this only throws when the reply is no JSON object.
    ObjectOf(body);
}

Task<ApiAccount> GameServerClient::GetAccount(SessionPointer session) const
{
    const Call call{"GET", "/v2/account"};
    auto sending = SendAs(session, call);
    const std::string body = co_await sending;

    const json user = wire::Member(ObjectOf(body), "user");
    const ApiAccount account{{.id = wire::TextOf(user, "id"),
                              .userName = wire::TextOf(user, "username"),
                              .displayName = wire::TextOf(user, "display_name"),
                              .avatarUrl = wire::TextOf(user, "avatar_url"),
                              .facebookId = wire::TextOf(user, "facebook_id"),
                              .metadata = wire::TextOf(user, "metadata"),
                              .createTime = wire::TextOf(user, "create_time")}};
    // The id is the one member an account must have. The others may be empty.
    if (account.user.id.empty())
        throw GameServerError("The reply holds no user");
    co_return account;
}

Routine GameServerClient::WriteTournamentRecord(SessionPointer session, RecordWrite write) const
{
    const std::string path = "/v2/tournament/" + wire::EscapeForUrl(write.boardId);
    // Marked as counting twice because a score may already have been added when the answer gets
    // lost. Send then gives up instead of repeating it.
    return WriteRecord(std::move(session), {"PUT", path, TextOfWrite(write), Repeat::CountsTwice});
}

Routine GameServerClient::WriteLeaderboardRecord(SessionPointer session, RecordWrite write) const
{
    const std::string path = "/v2/leaderboard/" + wire::EscapeForUrl(write.boardId);
    return WriteRecord(std::move(session), {"POST", path, TextOfWrite(write), Repeat::CountsTwice});
}

Routine GameServerClient::WriteRecord(SessionPointer session, Call call) const
{
    auto sending = SendAs(session, call);
    const std::string body = co_await sending;
    // A success status means that the server has added the score, whatever the body holds: a write sent again would
    // add it a second time.
    const json reply = wire::ParseJson(body);
    if (!reply.is_object() || wire::TextOf(reply, "owner_id").empty())
        Log::Warning("The game server took a score, but its reply could not be read");
}

Task<LeaderboardRecordList> GameServerClient::ListLeaderboardRecords(SessionPointer session, RecordQuery query) const
{
    // With owner "abc" and limit 100 the query becomes "owner_ids=abc&limit=100"; without an owner
    // it is just "limit=100".
    const std::string owner = query.ownerId.empty() ? "" : "owner_ids=" + wire::EscapeForUrl(query.ownerId) + "&";
    const Call call{
        "GET", fmt::format("/v2/leaderboard/{}?{}limit={}", wire::EscapeForUrl(query.boardId), owner, query.limit)};
    auto sending = SendAs(session, call);
    const std::string body = co_await sending;

    const json reply = ObjectOf(body);
    LeaderboardRecordList list{RecordsOf(wire::ArrayOf(reply, "records")),
                               RecordsOf(wire::ArrayOf(reply, "owner_records"))};
    co_return list;
}

Task<std::string> GameServerClient::Rpc(SessionPointer session, std::string id) const
{
    // The body is a JSON string of no characters, that is, two quotation marks, and not an empty
    // body.
    const Call call{"POST", "/v2/rpc/" + wire::EscapeForUrl(id), R"("")"};
    auto sending = SendAs(session, call);
    const std::string body = co_await sending;
    co_return wire::TextOf(ObjectOf(body), "payload");
}

std::unique_ptr<RealtimeSocket> GameServerClient::NewSocket() const
{
    return Use<GameServer>().NewSocket();
}

// This goes past SendAs and Send: the session's token is used as it is, without a renewal, and a
// failed handshake isn't retried.
Routine GameServerClient::Connect(RealtimeSocket& socket, SessionPointer session, SocketOptions options) const
{
    Journal::Record("game_server", "connect");
    const std::string path = fmt::format("/ws?lang={}&status={}&token={}", wire::EscapeForUrl(options.languageTag),
                                         options.appearOnline, wire::EscapeForUrl(session->token));
    // The handshake is held apart from the socket, so the wait below doesn't touch the socket
    // again.
    const Async<HttpReply> handshake =
        socket.Connect(Url(m_options.scheme == "https" ? "wss" : "ws", path), options.timeoutSeconds);
    const HttpReply reply = co_await handshake;
    // Only 101 opens a socket, so even a reply such as 200 counts as a failure here.
    if (reply.status != RealtimeSocket::UPGRADED)
        Fail(reply);
}

std::string GameServerClient::Url(std::string_view scheme, std::string_view path) const
{
    // An IPv6 address needs brackets, or its colons would run into the port's: host "::1" with
    // port 80 gives "[::1]:80". A host that already has them is left as it is.
    const bool isIpv6 = m_options.host.find(':') != std::string::npos && !m_options.host.starts_with('[');
    return fmt::format("{}://{}:{}{}", scheme, isIpv6 ? "[" + m_options.host + "]" : m_options.host, m_options.port,
                       path);
}

Task<HttpReply> GameServerClient::Send(Call call, std::string authorization) const
{
    // The query is cut off, which keeps the owner's id out of the journal. A path without one is
    // recorded whole.
    Journal::Record("game_server", call.method, call.path.substr(0, call.path.find('?')));
    HttpRequest request{.method = call.method, .url = Url(m_options.scheme, call.path), .body = call.body};
    request.headers["Authorization"] = authorization;
    request.headers["Content-Type"] = "application/json";

    float delay = m_options.retryDelaySeconds;
    // The first attempt isn't a retry: with 3 retries and a delay of 1 second, a request goes out
    // at most 4 times, after waits of 1, 2 and 4 seconds.
    for (int retry = 0;; ++retry, delay *= 2)
    {
        auto sending = Use<GameServer>().Send(request);
        HttpReply reply = co_await sending;

        // In these cases the server may or may not have applied the request, so only a harmless
        // call is repeated. One that was never sent can't have been applied, so even a score is
        // sent again. Other replies, such as a 404, go back at once, as does the last one when the
        // retries run out.
        const bool mayPass = reply.outcome == HttpReply::Outcome::Unanswered || reply.status >= 500;
        const bool worthRetrying =
            reply.outcome == HttpReply::Outcome::NeverSent || (mayPass && call.repeat == Repeat::Harmless);
        if (!worthRetrying || retry == m_options.retries)
            co_return reply;
        co_await RealSeconds(delay);
    }
}

Task<std::string> GameServerClient::SendAs(SessionPointer session, Call call) const
{
    // The device's clock may be wrong, so the server's word counts too. What it refuses, it hasn't applied.
    if (!session->IsExpired(RENEWAL_MARGIN_SECONDS))
    {
        auto sending = Send(call, "Bearer " + session->token);
        const HttpReply reply = co_await sending;
        // Any other status settles the call: BodyOf gives the body or throws.
        if (reply.status != UNAUTHORIZED)
            co_return BodyOf(reply);
    }

    // Reached when the token is about to expire or was refused. The call is sent once more with
    // the new token, and a second 401 throws through BodyOf, so there is no endless renewing.
    auto renewing = Renew(session);
    co_await renewing;
    auto sending = Send(call, "Bearer " + session->token);
    const HttpReply reply = co_await sending;
    co_return BodyOf(reply);
}

// Trades the refresh token for new tokens, or signs in afresh when the server refuses it. The
// session is overwritten only at the very end, so a failure on either way throws and leaves it as
// it was.
Routine GameServerClient::Renew(SessionPointer session) const
{
    const Call call{"POST", "/v2/account/session/refresh", wire::JsonText({{"token", session->refreshToken}})};
    auto refreshing = Send(call, wire::BasicAuthorization(m_options.serverKey));
    const HttpReply reply = co_await refreshing;

    SessionPointer renewed;
    // Any status from 400 to 499 means that the refresh token was turned down. Without a device id
    // there is nothing to sign in with, so the reply goes to SessionOf, which throws. So do
    // network failures and server errors, which say nothing against the token.
    if (reply.status / 100 == 4 && !session->deviceId.empty())
    {
        auto signingIn = AuthenticateDevice(session->deviceId, session->variables);
        renewed = co_await signingIn;
    }
    else
    {
        renewed = SessionOf(reply);
        // The new session replaces the old one whole, so what the reply doesn't hold must be
        // carried over, or the next renewal couldn't sign in.
        renewed->deviceId = session->deviceId;
        renewed->variables = session->variables;
    }
    *session = *renewed;
}
} // namespace platform
