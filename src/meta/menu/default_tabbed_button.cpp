/*
 * A click is only passed to the pane; the font, the slide and the event follow when the button is
 * told that it is selected or not. Initialize has to run before that, since it records the two
 * heights.
 */
#include "meta/menu/default_tabbed_button.h"

#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "meta/menu/tabbed_pane.h"

namespace Zelmor::Glinterra
{
namespace
{
constexpr float RISE = 20;
constexpr float SLIDE_DURATION = 0.5f;
} // namespace

void DefaultTabbedButton::OnStart()
{
    tabbedPane->AddButton(*this);
    button->clicked.Subscribe(*this, [this] { tabbedPane->ButtonSelected(*this); });
}

void DefaultTabbedButton::Initialize()
{
    // Read while the button is at rest, or both heights would be 20 too high.
    downPosition = Owner().Position();
    upPosition = downPosition + Vec2{0, RISE};
}

void DefaultTabbedButton::SelectButton()
{
    tabText->SetFontSize(SELECTED_FONT_SIZE).SetBold(true);
    SlideTo(upPosition);
    selectedEvent.Raise();
}

void DefaultTabbedButton::DeSelectButton()
{
    tabText->SetFontSize(UNSELECTED_FONT_SIZE).SetBold(false);
    SlideTo(downPosition);
    deSelectedEvent.Raise();
}

void DefaultTabbedButton::SlideTo(Vec2 position)
{
    // Stops a slide still under way, which would pull against the new one.
    Owner().KillTweens();
    Owner().MoveTo(position, SLIDE_DURATION);
}
} // namespace Zelmor::Glinterra
