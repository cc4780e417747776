/*
 * Matches the tab's label and underline to the toggle on the same object, once at creation and
 * again on each change the toggle reports.
 */
#include "online/leaderboard/leader_board_tab_button.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"

namespace Zelmor::Glinterra
{
void LeaderBoardTabButton::OnCreate()
{
    toggle = Owner().Get<Toggle>();
    toggle->changed.Subscribe(*this, &LeaderBoardTabButton::UpdateUI);
    UpdateUI(toggle->IsOn());
}

void LeaderBoardTabButton::UpdateUI(bool selected)
{
    const Color color = selected ? selectedColor : deselectedColor;
    labelText->SetBold(selected).SetColor(color);
    bottomLine->SetTint(color);
}
} // namespace Zelmor::Glinterra
