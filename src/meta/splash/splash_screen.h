// The start of every run: the maker's panel, then the game's logo while the menu loads.
#pragma once

#include "engine/scene/component.h"

class Canvas;
class Label;
class Slider;

namespace Zelmor::Glinterra
{
class SplashScreen final : public Component
{
public:
    Handle<Object> splashCanvasGroup;
    Handle<Canvas> loadingCanvas;
    /// From 0 to 100.
    Handle<Slider> loadingSlider;
    Handle<Object> glinterraIcon;
    Widget<Label> versionText{"versionText"};

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    Routine StartSplash();
    Routine LoadMainAsync();

    bool splashOver = false;
};
} // namespace Zelmor::Glinterra
