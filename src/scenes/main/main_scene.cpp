#include "scenes/main/main_scene.h"

#include "engine/scene/scenes.h"
#include "localisation/language_controller.h"
#include "scenes/kit/kit.h"
#include "scenes/main/language_picker.h"

namespace Zelmor::Glinterra
{
void BuildMainScene(Object& root)
{
    kit::Scenery(root, Picture("backgrounds/bg1"));
    Object& menu = kit::Column(kit::Screen(root, "Menu"), 2 * kit::GAP);
    const Picture logo("brand/logo");
    kit::Art(menu, logo, logo.NativeSize());

    Button& play = kit::Button(menu, LocalizationKey::word_play, Tone::Primary, {.size = kit::LARGE_BUTTON});
    play.Owner().SetName("playButton");
    play.clicked.Subscribe([] { Scenes::Load("Game"); });

    Button& language = kit::Button(menu, "", Tone::Neutral, {.icon = Icon::Globe});
    auto& controller = language.Owner().SetName("currentLanguageButton").Add<LanguageController>();
    controller.currentLanguageText = kit::Caption(language);
    kit::OpenOnClick(language, BuildLanguagePicker(root, controller));
}
} // namespace Zelmor::Glinterra
