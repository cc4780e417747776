/*
 * Connects the gem popup's buttons and grants gems for a watched ad. Opening goes on to the base
 * class first, which holds the clock, and the close button leads straight to the inherited
 * CloseWindow.
 */
#include "meta/popups/gem_popup_window.h"

#include "engine/motion/animator.h"
#include "engine/ui/control.h"
#include "services/ads/my_ad_manager.h"

namespace Zelmor::Glinterra
{
void GemPopupPopupWindow::OnStart()
{
    gemPopupRewardButton->clicked.Subscribe(*this, &GemPopupPopupWindow::OnReward);
    gemPopupCloseButton->clicked.Subscribe(*this, &GemPopupPopupWindow::CloseWindow);
    if (openGemPopupButton)
        openGemPopupButton->clicked.Subscribe(*this, &GemPopupPopupWindow::OpenWindow);
}

void GemPopupPopupWindow::OpenWindow()
{
    ClockHoldingPopupWindow::OpenWindow();
    if (AdGemRewardBtnAnim)
        AdGemRewardBtnAnim->SetTrigger("RewardAd");
}

void GemPopupPopupWindow::OnReward()
{
    MyAdManager::Instance()->ShowRewardedAd(*this, [](AdManager::RewardedAdResult result) {
        // Any other result grants nothing. The callback captures nothing either, so it touches no
        // member of the window.
        if (result == AdManager::RewardedAdResult::Rewarded)
            MyAdManager::RewardUser(RewardType::GEMS);
    });
}
} // namespace Zelmor::Glinterra
