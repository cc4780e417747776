// Plays an audio ad when a level asks for one, and clears a place on screen for its logo.
#pragma once

#include "core/singleton_behaviour.h"

namespace platform
{
class AudioAdUnit;
} // namespace platform

namespace Zelmor::Glinterra
{
class OdeeoController final : public SingletonBehaviour<OdeeoController>
{
public:
    /// With no ad at hand it shows none, and loads one for the next request.
    void ShowAudioAd();
    void StopAudioAd();
    void CreateAudioAd();
    bool IsShowing() const { return isShowing; }

    Handle<Object> adUnitAnchor;
    std::string ApiKey;
    std::string storeID;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnApplicationPause(bool paused) override;

    Routine OdeeoStart();
    void OnAdShown();
    void OnAdClosed();

    std::shared_ptr<platform::AudioAdUnit> audioAdUnit;
    bool isShowing = false;
};
} // namespace Zelmor::Glinterra
