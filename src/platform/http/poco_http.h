// HTTP and HTTPS over the network: each request has a connection and a background thread of its own.
#pragma once

#include "platform/http/http.h"

#include <stop_token>

namespace platform
{
class PocoHttp : public Http
{
public:
    /// HTTPS trusts the system's certificate authorities, or only those in the file.
    explicit PocoHttp(std::string authoritiesFile = {});
    /// Cuts the requests under way, without waiting for them.
    ~PocoHttp() override;

    Async<HttpReply> Send(HttpRequest request) override;

private:
    std::string m_authoritiesFile;
    std::stop_source m_stop;
};
} // namespace platform
