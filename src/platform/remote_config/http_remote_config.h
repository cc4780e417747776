// Remote configuration as one JSON object on a web server.
#pragma once

#include "platform/remote_config/remote_config.h"

#include <map>

namespace platform
{
struct HttpReply;

class HttpRemoteConfig final : public RemoteConfig, private Tracked
{
public:
    /// Without an address the service is unavailable.
    explicit HttpRemoteConfig(std::string url) : m_url(std::move(url)) {}

    Async<DependencyStatus> CheckDependencies() override;
    Async<FetchOutcome> Fetch() override;
    void Activate() override { m_active = m_fetched; }
    void FetchAndActivate() override;
    FetchInfo LastFetch() const override { return m_lastFetch; }
    const Value* Find(std::string_view key) const override;

private:
    using Values = std::map<std::string, Value, std::less<>>;

    FetchOutcome Receive(const HttpReply& reply);

    std::string m_url;
    Values m_fetched;
    Values m_active;
    FetchInfo m_lastFetch;
};
} // namespace platform
