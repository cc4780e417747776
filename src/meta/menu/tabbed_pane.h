// The menu's tab bar: one tab is selected at a time, with a highlight behind it.
#pragma once

#include "engine/scene/component.h"

#include <map>

class Canvas;
class Image;

namespace Zelmor::Glinterra
{
class DuelTutorialManager;
class ITabbedPaneButton;

class TabbedPane final : public Component
{
public:
    /// The home tab.
    static constexpr int defaultSelectedID = 2;

    /// The tab that the menu opens on is selected at the end of the frame in which it registers.
    void AddButton(ITabbedPaneButton& button);
    void ButtonSelected(ITabbedPaneButton& button);

    bool HomeSelected() const;
    /// A tab other than home shows. None does while the bar has no tab selected yet: the first-run name screen hides
    /// it before its tabs register.
    bool AnotherTabSelected() const;
    /// At the end of the frame.
    void SelectDefaultTab() { StartRoutine(SelectWhenLaidOut(defaultSelectedID)); }
    /// Selects the home tab afresh, even if it is selected already.
    void ResetView();
    void SelectLeaderBoard();

    /// Enabled only while the home tab is selected.
    Handle<Canvas> tabbedPaneCanvas;
    Handle<Image> selectedBGImage;
    Handle<Image> background;
    /// While its guided walk runs, only the duel tab can be chosen.
    Handle<DuelTutorialManager> tutorialManager;
    int duelButtonID = 3;
    int leaderboardButtonID = 1;

private:
    Routine SelectWhenLaidOut(int id);
    Routine SelectDuelAtStart();

    std::map<int, Handle<ITabbedPaneButton>> buttons;
    Handle<ITabbedPaneButton> currentSelectedButton;
    bool initialized = false;
};
} // namespace Zelmor::Glinterra
