// The audio-ad network on the desktop: a short jingle with a test logo, one at a time.
#pragma once

#include "engine/time/routine.h"
#include "platform/ads/audio_ad_sdk.h"

namespace platform
{
class AudioAdView;

/// Without an API key it has no ads.
class DesktopAudioAdSdk final : public AudioAdSdk, public Tracked
{
public:
    void SetLogLevel(LogLevel level) override { m_logLevel = level; }
    void Initialize(const std::string& apiKey, const std::string&) override { m_hasAds = !apiKey.empty(); }
    std::shared_ptr<AudioAdUnit> CreateAudioLogoAd() override;
    void OnApplicationPause(bool paused) override;

private:
    class Unit;

    void Play(std::shared_ptr<Unit> unit);
    Routine RunAd(float muteButtonDelay);
    void Finish();

    LogLevel m_logLevel = LogLevel::None;
    bool m_hasAds = false;
    bool m_isPaused = false;

    // While an ad plays.
    std::shared_ptr<Unit> m_playing;
    Handle<AudioAdView> m_view;
    RoutineHandle m_timeline;
};
} // namespace platform
