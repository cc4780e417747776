// The popup when the level's time has run out: 60 more seconds for a rewarded ad or for gems, or the level again.
#pragma once

#include "core/windows/default_popup_window.h"

class Animator;
class Button;
class Label;

namespace Zelmor::Glinterra
{
class TimeIsUpPopupPopupWindow final : public DefaultPopupWindow
{
public:
    static constexpr int TIME_PRICE_IN_GEMS = 3;

    void OpenWindow() override;

    /// Starts the level again.
    Handle<Button> continueButton;
    Handle<Button> rewardButton;
    Handle<Button> useGemButton;
    /// Has the trigger "RewardAd".
    Handle<Animator> AdRewardBtnAnim;
    Handle<Label> infoText;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnReward();
    void OnUseGems();
};
} // namespace Zelmor::Glinterra
