// The Adjust attribution service.
#pragma once

#include <string>

namespace platform
{
// Ordered from the most output to none.
enum class AdjustLogLevel
{
    Verbose,
    Debug,
    Info,
    Warn,
    Error,
    Suppress,
};

enum class AdjustEnvironment
{
    Sandbox,
    Production,
};

// A config left at its defaults reports to the sandbox, so live figures need Production to be set
// explicitly.
struct AdjustConfig
{
    std::string appToken;
    AdjustEnvironment environment = AdjustEnvironment::Sandbox;
    bool allowSuppressedLogging = false;
    AdjustLogLevel logLevel = AdjustLogLevel::Info;
    bool sendInBackground = false;
    bool preinstallTracking = false;
};

class AdjustSdk
{
public:
    virtual ~AdjustSdk() = default;

    virtual void Start(const AdjustConfig& config) = 0;
    // Takes the token of a single event, which is separate from the appToken in the config.
    virtual void TrackEvent(const std::string& token) = 0;
};
} // namespace platform
