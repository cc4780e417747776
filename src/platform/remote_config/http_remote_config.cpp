/*
 * Fetches a JSON object over HTTP and keeps its entries in two maps. A good reply replaces the
 * fetched values, while Find reads the active ones, which change only when Activate copies the
 * fetched map over them. A failed fetch leaves both maps alone and changes just the record of the
 * last fetch.
 */
#include "platform/remote_config/http_remote_config.h"

#include "engine/base/log.h"
#include "engine/time/time.h"
#include "platform/http/http.h"
#include "platform/services.h"

#include <nlohmann/json.hpp>

namespace platform
{
namespace
{
constexpr float TIMEOUT_SECONDS = 10;
constexpr std::size_t SIZE_LIMIT = 256 * 1024;
constexpr int TOO_MANY_REQUESTS = 429;
/// After a refused fetch the game asks again only in its next run, so this only goes into the log.
constexpr int THROTTLE_SECONDS = 3600;

RemoteConfig::Value ValueOf(const nlohmann::json& json)
{
    if (json.is_number_integer())
        return json.get<std::int64_t>();
    if (json.is_boolean())
        return json.get<bool>();
    if (json.is_string())
        return json.get<std::string>();
    // A fraction such as 2.5, a null, an array or an object ends here. Its key is still stored, so
    // Find gives a pointer to an empty value, not null.
    return {};
}
} // namespace

Async<RemoteConfig::DependencyStatus> HttpRemoteConfig::CheckDependencies()
{
    const Promise<DependencyStatus> promise;
    // No request is made: the answer depends on the address alone, and the promise is resolved
    // before the caller gets its result.
    promise.Resolve(m_url.empty() ? DependencyStatus::UnavailableOther : DependencyStatus::Available);
    return promise.Result();
}

Async<RemoteConfig::FetchOutcome> HttpRemoteConfig::Fetch()
{
    // Only the status changes here; the time of the last good fetch stays until a reply comes.
    m_lastFetch.status = FetchInfo::Status::Pending;
    const Promise<FetchOutcome> promise;
    Use<Http>()
        .Send({.url = m_url, .timeoutSeconds = TIMEOUT_SECONDS, .sizeLimit = SIZE_LIMIT})
        .Then(*this, [this, promise](const HttpReply& reply) { promise.Resolve(Receive(reply)); });
    return promise.Result();
}

void HttpRemoteConfig::FetchAndActivate()
{
    // The outcome can be ignored, because after a failure m_fetched still holds what the last good
    // reply brought.
    Fetch().Then(*this, [this](FetchOutcome) { Activate(); });
}

// The pointer leads into m_active, so it must not be kept across an Activate.
const RemoteConfig::Value* HttpRemoteConfig::Find(std::string_view key) const
{
    const auto entry = m_active.find(key);
    return entry == m_active.end() ? nullptr : &entry->second;
}

RemoteConfig::FetchOutcome HttpRemoteConfig::Receive(const HttpReply& reply)
{
    // With exceptions off, a malformed body gives a discarded value, which is not an object and so
    // fails the test below.
    const auto json = nlohmann::json::parse(reply.body, nullptr, /*allow_exceptions=*/false);
    if (!reply.Succeeded() || !json.is_object())
    {
        Log::Warning("No remote configuration: {}",
                     reply.Succeeded() ? "the reply is not a JSON object" : reply.Problem());
        const bool isThrottled = reply.status == TOO_MANY_REQUESTS;
        m_lastFetch.status = isThrottled ? FetchInfo::Status::Throttled : FetchInfo::Status::Error;
        m_lastFetch.throttledEndTime = isThrottled ? WallClock::UnixSeconds() + THROTTLE_SECONDS : 0;
        return FetchOutcome::Failed;
    }

    // Clearing first makes keys that the server has dropped disappear here too.
    m_fetched.clear();
    for (const auto& [key, value] : json.items())
        m_fetched.emplace(key, ValueOf(value));
    m_lastFetch = {.status = FetchInfo::Status::Success, .fetchTime = WallClock::UnixSeconds()};
    return FetchOutcome::Completed;
}
} // namespace platform
