// The popup that offers gems for a rewarded ad. In a level the clock stands still while it is open.
#pragma once

#include "core/windows/default_popup_window.h"

#include <memory>

class Animator;
class Button;

namespace Zelmor::Glinterra
{
class Hold;

class GemPopupPopupWindow final : public DefaultPopupWindow
{
public:
    GemPopupPopupWindow();
    ~GemPopupPopupWindow() override;

    void OpenWindow() override;
    void CloseWindow() override;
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

    /// Kept apart from other holds, so closing this never ends a time freeze.
    std::unique_ptr<Hold> m_freeze;
};
} // namespace Zelmor::Glinterra
