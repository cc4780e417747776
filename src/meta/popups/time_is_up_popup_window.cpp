/*
 * Connects the three ways on from a level whose time has run out. The ad and the gems end in the
 * same RewardUser call, one when the ad reports success, the other once the price is taken. The
 * third loads the game scene again.
 */
#include "meta/popups/time_is_up_popup_window.h"

#include "engine/motion/animator.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "game/controller/game_manager.h"
#include "game/hud/ui_manager.h"
#include "game/state/data.h"
#include "localisation/localization_key.h"
#include "localisation/localizator.h"
#include "services/ads/my_ad_manager.h"

namespace Zelmor::Glinterra
{
void TimeIsUpPopupPopupWindow::OnStart()
{
    continueButton->clicked.Subscribe(*this, [] { Data::GameManager->Goto(Data::ConstStrings::GAME_SCENE); });
    rewardButton->clicked.Subscribe(*this, &TimeIsUpPopupPopupWindow::OnReward);
    useGemButton->clicked.Subscribe(*this, &TimeIsUpPopupPopupWindow::OnUseGems);
}

void TimeIsUpPopupPopupWindow::OnEnable()
{
    Localizator::Show(*infoText, LocalizationKey::info_earntime);
}

void TimeIsUpPopupPopupWindow::OpenWindow()
{
    DefaultPopupWindow::OpenWindow();
    // Greyed out, not hidden, so that the offer is still seen.
    useGemButton->SetInteractable(Data::CollectedGem() >= TIME_PRICE_IN_GEMS);
    if (AdRewardBtnAnim)
        AdRewardBtnAnim->SetTrigger("RewardAd");
}

void TimeIsUpPopupPopupWindow::OnReward()
{
    MyAdManager::Instance()->ShowRewardedAd(*this, [](AdManager::RewardedAdResult result) {
        // An ad that ends with any other result grants no time.
        if (result == AdManager::RewardedAdResult::Rewarded)
            MyAdManager::RewardUser(RewardType::TIME);
    });
}

void TimeIsUpPopupPopupWindow::OnUseGems()
{
    // Checked again at payment, since the button's state dates from the opening and the gem count
    // may have changed. With 3 gems the price leaves 0; with 2 nothing happens.
    if (Data::CollectedGem() < TIME_PRICE_IN_GEMS)
        return;
    Data::SetCollectedGem(Data::CollectedGem() - TIME_PRICE_IN_GEMS);
    // The gem text is refreshed where there is a UI manager; the time is granted either way.
    if (Data::UiManager)
        Data::UiManager->UpdatedGemText();
    MyAdManager::RewardUser(RewardType::TIME);
}
} // namespace Zelmor::Glinterra
