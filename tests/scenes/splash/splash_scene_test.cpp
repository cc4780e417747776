/*
 * Follows the splash from its fade in to its fade out, and then to the menu scene that takes its
 * place.
 */
#include "engine/ui/label.h"
#include "meta/splash/splash_screen.h"
#include "platform/device/device.h"
#include "platform/services.h"
#include "support/app_test.h"

using namespace Zelmor::Glinterra;
using Splash = AppTest;

TEST_F(Splash, ShowsTheMakerThenTheLogoAndLeavesOnlyTheMenu)
{
    Start({});
    const Handle<SplashScreen> splash = Scenes::Find<SplashScreen>();
    const Handle<Object> logo = splash->glinterraIcon;
    EXPECT_EQ(splash->versionText->Text(), platform::Use<platform::Device>().AppVersion());

    // Seconds since the start, with the opacity due then.
    const std::pair<float, float> opacityAt[] = {{0.15f, 0}, {0.45f, 0.5f}, {1.95f, 1}, {2.5f, 0.5f}, {2.95f, 0.05f}};
    float now = 0;
    for (const auto& [time, opacity] : opacityAt)
    {
        // Waits just for the difference: from 0.15 to 0.45 that is 0.3 seconds.
        playtest::Wait(time - std::exchange(now, time));
        EXPECT_NEAR(splash->splashCanvasGroup->Opacity(), opacity, 0.08f) << "at " << time;
        EXPECT_FALSE(logo->IsActive()) << "at " << time;
    }

    ASSERT_TRUE(WaitUntil([&] { return logo->IsActive(); }, 0.15f));
    EXPECT_TRUE(WaitUntil([] { return Scenes::ActiveName() == "Main"; }, 1));
    // A handle turns false once its object is gone, so it can still be asked after the scene has
    // left.
    EXPECT_TRUE(WaitUntil([&] { return !logo; }, 1));
}
