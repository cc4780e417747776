// The header of one of the leaderboard screen's lists, beside its toggle.
#pragma once

#include "engine/scene/component.h"

class Image;
class Label;
class Toggle;

namespace Zelmor::Glinterra
{
class LeaderBoardTabButton : public Component
{
public:
    void UpdateUI(bool selected);

    Widget<Label> labelText{"labelText"};
    Handle<Image> bottomLine;
    Color selectedColor;
    Color deselectedColor;

private:
    void OnCreate() override;

    Handle<Toggle> toggle;
};
} // namespace Zelmor::Glinterra
