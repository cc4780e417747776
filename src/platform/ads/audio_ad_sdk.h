// The audio-ad network: a short sound with a small logo, while the game goes on. It calls back on the main thread.
#pragma once

#include "engine/scene/event.h"

#include <string>

class Object;

namespace platform
{
/// It begins to load an ad when it is made.
class AudioAdUnit
{
public:
    virtual ~AudioAdUnit() = default;

    virtual void LinkLogoTo(Object& anchor) = 0;
    /// The button appears that long after the ad has begun.
    virtual void SetMuteButton(float delaySeconds) = 0;

    virtual bool IsAdAvailable() const = 0;
    virtual void ShowAd() = 0;
    virtual void CloseAd() = 0;

    Event<> shown;
    Event<> closed;
};

class AudioAdSdk
{
public:
    enum class LogLevel
    {
        None,
        Info,
    };

    virtual ~AudioAdSdk() = default;

    virtual void SetLogLevel(LogLevel level) = 0;
    virtual void Initialize(const std::string& apiKey, const std::string& storeId) = 0;
    /// The network keeps a unit whose ad is playing alive until that ad has closed.
    virtual std::shared_ptr<AudioAdUnit> CreateAudioLogoAd() = 0;
    virtual void OnApplicationPause(bool paused) = 0;
};
} // namespace platform
