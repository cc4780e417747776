// The service from which the game's rules can be tuned after its release.
#pragma once

#include "engine/time/async.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace platform
{
/// Main thread only.
class RemoteConfig
{
public:
    enum class DependencyStatus
    {
        Available,
        UnavailableOther,
    };

    enum class FetchOutcome
    {
        Completed,
        Failed,
        Cancelled,
    };

    struct FetchInfo
    {
        enum class Status
        {
            Pending,
            Success,
            Throttled,
            Error,
        };

        Status status = Status::Pending;
        /// Unix seconds.
        std::int64_t fetchTime = 0;
        std::int64_t throttledEndTime = 0;
    };

    /// The first form stands for a value that is none of the other three.
    using Value = std::variant<std::monostate, std::int64_t, bool, std::string>;

    virtual ~RemoteConfig() = default;

    virtual Async<DependencyStatus> CheckDependencies() = 0;
    /// Always asks the server. What it brings is not seen until it is activated.
    virtual Async<FetchOutcome> Fetch() = 0;
    virtual void Activate() = 0;
    virtual void FetchAndActivate() = 0;
    virtual FetchInfo LastFetch() const = 0;

    /// Null for a key that the active values lack.
    virtual const Value* Find(std::string_view key) const = 0;
};
} // namespace platform
