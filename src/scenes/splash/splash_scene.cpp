/*
 * Builds the splash scene: a curtain with the maker's brand, the logo and a loading bar, and a
 * separate footer for the version text. SplashScreen gets handles to these parts, and
 * SplashCurtain sits on the curtain to fade it out after the next scene has loaded.
 */
#include "scenes/splash/splash_scene.h"

#include "meta/splash/splash_screen.h"
#include "scenes/kit/kit.h"
#include "scenes/splash/splash_curtain.h"

namespace Zelmor::Glinterra
{
namespace
{
// Both brands go to the same spot at their native size, so one can take the other's place.
Object& AddBrand(Object& parent, Picture picture)
{
    Object& brand = kit::Art(parent, picture, picture.NativeSize()).Owner();
    return brand.SetPosition({0, 100});
}
} // namespace

void BuildSplashScene(Object& root)
{
    auto& splash = root.AddChild("SplashScreen").Add<SplashScreen>();

    Object& curtain = kit::Layer(root, "Curtain", kit::Order::EFFECTS);
    // The wallpaper brings a TouchTarget along. Left enabled, it would take touches meant for the
    // menu while the curtain lingers.
    kit::Wallpaper(curtain).Get<TouchTarget>().SetEnabled(false);
    splash.splashCanvasGroup = AddBrand(curtain, Picture("brand/maker")).SetOpacity(0);
    splash.glinterraIcon = AddBrand(curtain, Picture("brand/logo")).SetActive(false);

    Object& loading = kit::Box(curtain, {}).SetPosition({0, -260});
    splash.loadingCanvas = loading.Add<Canvas>();
    splash.loadingCanvas->SetEnabled(false);
    splash.loadingSlider = kit::ProgressBar(loading, {440, 40}, Tone::Reward, kit::Ground::Scenery).slider;
    splash.loadingSlider->SetRange(0, 100);
    // Both components share this slider. The curtain sets it to its maximum, 100 here, once a
    // scene has loaded.
    curtain.Add<SplashCurtain>().loadingSlider = splash.loadingSlider;

    // The footer hangs on the root and not on the curtain, so it isn't carried into the next
    // scene. Its order puts it above the curtain.
    Object& footer = kit::Screen(root, "Footer", kit::Order::EFFECTS + 1);
    splash.versionText = kit::Text(footer, "", TextRole::Small, {300, 40});
    splash.versionText->Owner().Pin(Anchor::BOTTOM, {0, kit::MARGIN});
}
} // namespace Zelmor::Glinterra
