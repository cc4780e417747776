/*
 * Pays out a rewarded ad. RewardUser logs one common event and hands over to the grant for that
 * reward type. Grants that act on a running level check for it through HasLevelFor and stop before
 * their own event, so such an event stands for a reward that was given a level to act on.
 */
#include "services/ads/my_ad_manager.h"

#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "game/boosters/booster.h"
#include "game/controller/game_manager.h"
#include "game/hud/ui_manager.h"
#include "game/state/data.h"
#include "meta/menu/duel_tickets.h"
#include "meta/rewards/gift_panel.h"
#include "services/analytics/analytics_manager.h"

namespace Zelmorworks::ZelmorLibs::AdsManager::CustomizableScripts
{
using namespace Zelmor::Glinterra;

namespace
{
bool HasLevelFor(std::string_view reward)
{
    if (!Data::GameManager)
        Log::Warning("The {} reward needs a level, and none is running", reward);
    return static_cast<bool>(Data::GameManager);
}

void GrantBooster()
{
    // The booster whose buy dialog is open takes it.
    Zelmor_Booster::AddBooster.Raise(1);
    AnalyticsManager::LogEvent(AnalyticsEvent::c_rewarded_booster);
}

void GrantDoubleStar()
{
    if (!HasLevelFor("DOUBLESTAR"))
        return;
    Data::GameManager->GetMoreGem();
    AnalyticsManager::LogEvent(AnalyticsEvent::c_rewarded_duplicateGem);
}

// The stored count grows by 3 in any scene. Outside the game scene that is all, logged as
// c_rewarded_gem_main; inside it the running level is told as well and c_rewarded_gem is logged.
void GrantGems()
{
    Data::AddAmount(Data::ConstStrings::CURRENT_COLLECTED_GEM, MyAdManager::REWARD_GEM_COUNT);
    // Outside a level they wait, and fly into the wallet when the next one starts.
    if (Scenes::ActiveName() != Data::ConstStrings::GAME_SCENE)
        return AnalyticsManager::LogEvent(AnalyticsEvent::c_rewarded_gem_main);

    // The game scene can be active without a game manager; the event is logged all the same.
    if (Data::GameManager)
        Data::GameManager->GainGems(MyAdManager::REWARD_GEM_COUNT);
    AnalyticsManager::LogEvent(AnalyticsEvent::c_rewarded_gem);
}

void GrantTime()
{
    if (!HasLevelFor("TIME"))
        return;
    Data::GameManager->UpdateTimer(MyAdManager::REWARD_EXTRA_TIME);
    Data::UiManager->ClosePopupWindow(PopupWindowType::TimeUpWindow);
    AnalyticsManager::LogEvent(AnalyticsEvent::c_rewarded_time);
}

void GrantExtraGift()
{
    if (!HasLevelFor("EXTRA_GIFT"))
        return;
    // The panel is optional: without one no cards are unlocked, yet the event is still logged.
    if (Data::GameManager->giftPanel)
        Data::GameManager->giftPanel->SetCardsInteractable(true);
    AnalyticsManager::LogEvent(AnalyticsEvent::c_rewarded_gift);
}
} // namespace

void MyAdManager::RewardUser(RewardType type)
{
    // Logged before the grant, so it also counts rewards that are then skipped for want of a
    // level.
    AnalyticsManager::LogEvent(AnalyticsEvent::c_max_rewarded);
    switch (type)
    {
    case RewardType::BOOSTER: return GrantBooster();
    case RewardType::DOUBLESTAR: return GrantDoubleStar();
    case RewardType::GEMS: return GrantGems();
    case RewardType::TIME: return GrantTime();
    case RewardType::EXTRA_GIFT: return GrantExtraGift();
    // Logs no event of its own here, unlike the other cases.
    case RewardType::EXTRA_DUEL: return DuelTickets::Refill();
    }
}
} // namespace Zelmorworks::ZelmorLibs::AdsManager::CustomizableScripts
