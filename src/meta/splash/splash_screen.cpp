/*
 * Fades a panel in and out, then loads the Main scene behind a progress bar. StartSplash, begun in
 * OnStart, raises splashOver as its last step; OnUpdate polls that flag and swaps the finished
 * routine for LoadMainAsync.
 */
#include "meta/splash/splash_screen.h"

#include "engine/application.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "platform/device/device.h"
#include "platform/services.h"

namespace Zelmor::Glinterra
{
namespace
{
constexpr int FRAME_RATE = 60;
constexpr float START_DELAY = 0.2f;
constexpr float FADE_IN_DURATION = 0.5f;
/// From the start of the fade-in to the start of the fade-out.
constexpr float PANEL_DURATION = 1.8f;
constexpr float FADE_OUT_DURATION = 1;
} // namespace

void SplashScreen::OnCreate()
{
    versionText->SetText(platform::Use<platform::Device>().AppVersion());
}

void SplashScreen::OnStart()
{
    Application::SetTargetFrameRate(FRAME_RATE);
    StartRoutine(StartSplash());
}

void SplashScreen::OnUpdate()
{
    if (!splashOver)
        return;
    StopAllRoutines();
    StartRoutine(LoadMainAsync());
    // Clearing the flag lets this run once. Left set, it would make every frame stop the load
    // routine and start another load.
    splashOver = false;
}

Routine SplashScreen::StartSplash()
{
    co_await Seconds(START_DELAY);

    splashCanvasGroup->FadeTo(1, FADE_IN_DURATION).SetEase(Ease::Linear);
    // The wait includes the fade-in, so the panel stands at full opacity for about 1.8 - 0.5 = 1.3
    // seconds.
    co_await Seconds(PANEL_DURATION);

    splashCanvasGroup->FadeTo(0, FADE_OUT_DURATION).SetEase(Ease::Linear);
    co_await Seconds(FADE_OUT_DURATION);

    glinterraIcon->SetActive(true);
    splashOver = true;
}

Routine SplashScreen::LoadMainAsync()
{
    Scenes::LoadAsync("Main");
    loadingCanvas->SetEnabled(true);
    while (Scenes::IsLoading())
    {
        loadingSlider->SetValue(Scenes::LoadProgress() * 100);
        co_await NextFrame();
    }
}
} // namespace Zelmor::Glinterra
