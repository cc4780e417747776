// Lets the logo linger over the menu and fade away. The menu loads so fast that it would only flash otherwise.
#pragma once

#include "engine/scene/component.h"

class Slider;

namespace Zelmor::Glinterra
{
/// Its object outlives the splash scene. It takes no touches, so the menu is usable from its first frame.
class SplashCurtain final : public Component
{
public:
    Handle<Slider> loadingSlider;

private:
    void OnStart() override;
    Routine FadeAway();
};
} // namespace Zelmor::Glinterra
