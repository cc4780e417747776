// The popup that offers gems for a rewarded ad. In a level the clock stands still while it is open.
#pragma once

#include "meta/popups/clock_holding_popup_window.h"

class Animator;
class Button;

namespace Zelmor::Glinterra
{
class GemPopupPopupWindow final : public ClockHoldingPopupWindow
{
public:
    void OpenWindow() override;
    /// The menu's own back key closes it, once the home tab is showing.
    bool OnBackKey() override { return false; }

    Handle<Button> gemPopupRewardButton;
    Handle<Button> gemPopupCloseButton;
    /// Has the trigger "RewardAd".
    Handle<Animator> AdGemRewardBtnAnim;
    /// Optional: a button elsewhere that opens the popup.
    Handle<Button> openGemPopupButton;

private:
    void OnStart() override;
    void OnReward();
};
} // namespace Zelmor::Glinterra
