// A button of the menu's tab bar. It rises while it is selected.
#pragma once

#include "meta/menu/tabbed_pane_button.h"

class Button;
class Label;

namespace Zelmor::Glinterra
{
class TabbedPane;

class DefaultTabbedButton final : public ITabbedPaneButton
{
public:
    static constexpr float SELECTED_FONT_SIZE = 35;
    static constexpr float UNSELECTED_FONT_SIZE = 30;

    void Initialize() override;
    void SelectButton() override;
    void DeSelectButton() override;

    Handle<TabbedPane> tabbedPane;
    Widget<Label> tabText{"tabText"};
    Handle<Button> button;
    /// The scene shows and hides the tab's content on these.
    Event<> selectedEvent;
    Event<> deSelectedEvent;

private:
    void OnStart() override;
    void SlideTo(Vec2 position);

    Vec2 upPosition;
    Vec2 downPosition;
};
} // namespace Zelmor::Glinterra
