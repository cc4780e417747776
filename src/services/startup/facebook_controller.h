// Starts the Facebook SDK, and tells those who wait for it.
#pragma once

#include "engine/scene/component.h"

namespace Zelmor::Glinterra
{
class FacebookController final : public Component
{
public:
    static FacebookController* Instance() { return _instance.Get(); }

    void InitializeFacebookSdk();

    /// Raised when the initialisation that this controller began has ended, well or badly.
    static inline Event<> ActionOnFacebookInitialized;

private:
    void OnCreate() override;
    void OnStart() override;
    static void InitCallback();

    static inline Handle<FacebookController> _instance;
};
} // namespace Zelmor::Glinterra
