// The panel at the end of a level, with its star meter and its gems.
#pragma once

#include "engine/scene/object.h"

class Label;
class Slider;

namespace Zelmor::Glinterra
{
class WinningLoosingPanel
{
public:
    void Set(bool isWon) const { winPanel->SetActive(isWon); }
    /// False in a scene without the panel.
    bool IsShowing() const { return winPanel && winPanel->IsActive(); }
    /// The gem multiplier ticks for as long as it shows.
    void ShowCursorPanel(bool show) const;
    void ShowCrossPromo(bool show) const { crossPromo->SetActive(show); }
    void ShowLevelCompletedPanel(bool show) const { levelCompletedPanel->SetActive(show); }
    void ShowHardGameUI(bool show) const { hardGameUI->SetActive(show); }
    void CollectGem(int value) const;
    /// Shows the fill of the gift meter.
    void CollecStar(int value) const;

    Widget<Label> collectedStarTxt{"collectedStarTxt"};
    Widget<Label> collectedGemtTxt{"collectedGemtTxt"};
    Handle<Slider> starProgress;
    Handle<Object> winPanel;
    Handle<Object> cursorPanel;
    Handle<Object> levelCompletedPanel;
    Handle<Object> hardGameUI;
    Handle<Object> crossPromo;
};
} // namespace Zelmor::Glinterra
