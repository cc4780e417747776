#include "scenes/splash/splash_curtain.h"

#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/ui/slider.h"

namespace Zelmor::Glinterra
{
namespace
{
constexpr float LINGER_DURATION = 0.6f;
constexpr float FADE_DURATION = 0.25f;
} // namespace

void SplashCurtain::OnStart()
{
    Owner().KeepAcrossScenes();
    Scenes::Loaded().Subscribe(*this, [this] { StartRoutine(FadeAway()); });
}

Routine SplashCurtain::FadeAway()
{
    Scenes::Loaded().Unsubscribe(*this);
    loadingSlider->SetValue(loadingSlider->MaxValue());

    // Real time: it must also go when the menu opens with game time standing still.
    co_await RealSeconds(LINGER_DURATION);
    while (Owner().Opacity() > 0)
    {
        Owner().SetOpacity(Owner().Opacity() - Time::UnscaledDelta() / FADE_DURATION);
        co_await NextFrame();
    }
    Owner().Destroy();
}
} // namespace Zelmor::Glinterra
