/*
 * Runs a visit to the gift box from the opening animation to the claim. Opening the window starts
 * a routine that shakes the box, swaps it for the open one and reveals the cards. A draw then pays
 * its reward at once and locks the cards still face down until they are unlocked again. The count
 * of gifts left and the shrinking reward table carry the state from draw to draw. Claiming fades
 * the turned cards, refills the table and brings back the level-end or duel windows that the
 * opening put away.
 */
#include "meta/rewards/gift_panel.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "game/boosters/booster.h"
#include "game/hud/ui_manager.h"
#include "game/sound/sound_manager.h"
#include "game/state/data.h"
#include "localisation/localization_key.h"
#include "localisation/localization_manager.h"
#include "services/ads/my_ad_manager.h"

namespace Zelmor::Glinterra
{
namespace
{
using enum GiftCard::GiftCardReward;

constexpr float BOX_SCALE = 0.75f;
constexpr float SHAKE_DEGREES = 30;
constexpr int SHAKE_VIBRATO = 10;
// Shorter than the 2.5 second shake, so the box is swapped for the open one while it still moves.
constexpr float SHAKE_WAIT = 2;
constexpr float CLAIM_PULSE_DURATION = 0.5f;
/// The claim button pulses from this up to its full size.
constexpr float CLAIM_PULSE_SCALE = 0.9f;
constexpr int GIFTS_AFTER_A_CLAIM = 2;

using AddToBooster = void (Zelmor_Booster::*)(int);

/// Through the level's boosters, whose buttons show the new count; without them, into the store.
void AddBoosters(AddToBooster add, std::string_view key, int count)
{
    if (const Handle<Zelmor_Booster> boosters = Zelmor_Booster::Instance())
        return (boosters.Get()->*add)(count);
    Data::AddAmount(key, count);
}
} // namespace

GiftPanel::RewardTable GiftPanel::FullTable()
{
    // The weights add up to 100, so in a fresh table each is a percentage. A drawn reward takes
    // its weight with it and the others gain: once the five gems are gone, a single hint has 15
    // chances in 80.
    return {{FIVE_GEM, 20}, {ONE_HINT, 15},    {ONE_SHUFFLE, 15}, {ONE_BOMB, 10},      {ONE_TİME_FREEZE, 10},
            {TWO_HINT, 10}, {TWO_SHUFFLE, 10}, {TWO_BOMB, 5},     {TWO_TIME_FREEZE, 5}};
}

void GiftPanel::OnStart()
{
    congratTitle = LocalizationManager::GetTranslation(LocalizationKey::word_congrat);
    chooseRewardTitle = LocalizationManager::GetTranslation(LocalizationKey::info_choosereward);
    giftImageCanvas = giftImage->Get<Canvas>();
    glowCanvas = glowImage->Get<Canvas>();
    glowCanvasGroup = glowImage;
    openGiftCanvas = openGift->Get<Canvas>();
    openGiftCanvasGroup = openGift;
    // Read before any tween runs: `OpenBox` leaves both at 0.75, and `OpenWindow` needs the
    // layout's own scales to start from again.
    giftImageScale = giftImage->Scale();
    glowImageScale = glowImage->Scale();
    // Unlocking, fading and resetting all go through this list, so a card that is switched off
    // here takes no part in them.
    for (GiftCard* card : giftCardParent->FindAll<GiftCard>(Search::InactiveToo))
    {
        if (card->Owner().IsActive())
            giftCards.emplace_back(*card);
    }
    rewardButton->clicked.Subscribe(*this, &GiftPanel::OnRewardButton);
    claimButton->clicked.Subscribe(*this, &GiftPanel::OnClaim);
}

void GiftPanel::ShowLevelEnd(bool show)
{
    if (!Data::UiManager)
        return;
    const WinningLoosingPanel& panel = Data::UiManager->winningLoosingPanel;
    if (panel.cursorPanel)
        panel.ShowCursorPanel(show);
    if (panel.crossPromo)
        panel.ShowCrossPromo(show);
}

void GiftPanel::ShowLevelCompleted(bool show)
{
    if (Data::UiManager && Data::UiManager->winningLoosingPanel.levelCompletedPanel)
        Data::UiManager->winningLoosingPanel.ShowLevelCompletedPanel(show);
}

void GiftPanel::OpenWindow()
{
    DefaultWindow::OpenWindow();
    // A duel's result window is closed and `Claim` opens it again. After a normal level the
    // level-completed panel stays up for now; `OpenBox` hides it just before the cards appear.
    if (Data::IsDuel())
    {
        if (Data::UiManager)
            Data::UiManager->CloseWindow(WindowType::DuelLevelEnd);
        bgMaskCanvas->SetEnabled(true);
    }
    else
    {
        ShowLevelEnd(false);
    }
    giftCardsTitle->SetText(chooseRewardTitle);
    giftImage->SetScale(giftImageScale).SetRotation(0);
    glowImage->SetScale(glowImageScale);
    giftImageCanvas->SetEnabled(true);
    glowCanvas->SetEnabled(true);
    StartRoutine(OpenBox());
}

Routine GiftPanel::OpenBox()
{
    // The waits set the pace, not the tweens: 1 second of scaling, 2 of shaking and 1 with the
    // open box put the cards on screen after 4 seconds.
    giftImage->ScaleTo(BOX_SCALE, SCALE_DURATION);
    glowImage->ScaleTo(BOX_SCALE, SCALE_DURATION);
    co_await Seconds(SCALE_DURATION);

    giftImage->PunchRotation({.degrees = SHAKE_DEGREES, .duration = SHAKE_DURATION, .vibrato = SHAKE_VIBRATO});
    co_await Seconds(SHAKE_WAIT);

    giftImageCanvas->SetEnabled(false);
    openGiftCanvasGroup->SetOpacity(1);
    openGiftCanvas->SetEnabled(true);
    Zelmor_SoundManager::Instance()->PlayUISound(UISounds::LEVEL_END_BONUSCLAIMED);
    co_await Seconds(OPEN_GIFT_DURATION);
    openGiftCanvas->SetEnabled(false);
    ShowLevelCompleted(false);
    giftCardParent->SetActive(true);
}

GiftPanel::GiftCardReward GiftPanel::GetReward()
{
    // The upper bound of `Range` is exclusive, hence the + 1: the number runs from 1 to the total.
    // If no entry answers to it, nothing is paid, counted or locked.
    const int total = rewardPercentageMap.Total();
    const auto entry = rewardPercentageMap.At(Random::Shared().Range(1, total + 1));
    if (!entry)
        return UNKNOWN;
    // Taken out before the payment, so that no later draw of the visit can give the same reward.
    rewardPercentageMap.Remove(entry->first);
    GiftItem(entry->first);
    SetCardsInteractable(false);
    return entry->first;
}

void GiftPanel::GiftItem(GiftCardReward reward)
{
    Log::Info("Gift: {}", NameOf(reward));
    --remainingGiftCount;
    switch (reward)
    {
    case FIVE_GEM: Data::AddAmount(Data::ConstStrings::CURRENT_COLLECTED_GEM, 5); break;
    case ONE_HINT: AddBoosters(&Zelmor_Booster::AddHint, Data::ConstStrings::CURRENT_HINT, 1); break;
    case ONE_SHUFFLE: AddBoosters(&Zelmor_Booster::AddShuffle, Data::ConstStrings::CURRENT_SHUFFLE, 1); break;
    case ONE_BOMB: AddBoosters(&Zelmor_Booster::AddBomb, Data::ConstStrings::CURRENT_BOMB, 1); break;
    case ONE_TİME_FREEZE: AddBoosters(&Zelmor_Booster::AddTimeFreeze, Data::ConstStrings::CURRENT_FREEZE, 1); break;
    case TWO_HINT: AddBoosters(&Zelmor_Booster::AddHint, Data::ConstStrings::CURRENT_HINT, 2); break;
    case TWO_SHUFFLE: AddBoosters(&Zelmor_Booster::AddShuffle, Data::ConstStrings::CURRENT_SHUFFLE, 2); break;
    case TWO_BOMB: AddBoosters(&Zelmor_Booster::AddBomb, Data::ConstStrings::CURRENT_BOMB, 2); break;
    case TWO_TIME_FREEZE: AddBoosters(&Zelmor_Booster::AddTimeFreeze, Data::ConstStrings::CURRENT_FREEZE, 2); break;
    case UNKNOWN: break;
    }
    claimButton->Owner().SetActive(true);
    // The offer of one more card comes with the first card turned, and goes with the last one that ads can buy.
    if (remainingGiftCount > 0 && !adsUsedUp)
        rewardButton->Owner().SetActive(true);
}

void GiftPanel::SetCardsInteractable(bool state)
{
    // Turned cards are passed over, so an unlock can't make one of them tappable again.
    for (const Handle<GiftCard>& card : giftCards)
    {
        if (card->Reward() == UNKNOWN)
            card->SetInteractable(state);
    }
    ChangeTitle(state);
    // An unlock with one gift left is for the last card: the offer of another ad goes, and the
    // claim button starts to pulse. Counting from three, the first draw leaves 2 and the second 1,
    // so the unlock after the second draw gets here.
    if (remainingGiftCount == 1 && state)
    {
        adsUsedUp = true;
        rewardButton->Owner().SetActive(false);
        Object& claim = claimButton->Owner();
        // The yoyo loop swings between the scale it starts from and 1, so the smaller scale has to
        // be set first. The loop has no end of its own; `Claim` stops it.
        claim.SetScale(CLAIM_PULSE_SCALE);
        claim.ScaleTo(1, CLAIM_PULSE_DURATION).SetEase(Ease::Linear).SetLoops(Tween::FOREVER, Loop::Yoyo);
    }
}

void GiftPanel::ChangeTitle(bool canSelect)
{
    giftCardsTitle->SetText(canSelect ? chooseRewardTitle : congratTitle);
}

void GiftPanel::OnRewardButton()
{
    // An ad that ends with any other result changes nothing, and the button stays for another try.
    MyAdManager::Instance()->ShowRewardedAd(*this, [](AdManager::RewardedAdResult result) {
        if (result == AdManager::RewardedAdResult::Rewarded)
            MyAdManager::RewardUser(RewardType::EXTRA_GIFT);
    });
}

Routine GiftPanel::Claim()
{
    // The routine waits half a second for each turned card, time enough for a second tap on claim.
    // The flag ends that second run before it can reset anything twice.
    if (claiming)
        co_return;
    claiming = true;
    for (const Handle<GiftCard>& card : giftCards)
    {
        if (card->Reward() == UNKNOWN)
            continue;
        card->DisappearObject();
        co_await Seconds(DISAPPEAR_DELAY);
    }

    // Has to come before the resets below: a running fade or the claim button's endless pulse
    // would go on changing what they have just set.
    Tweens::KillAll();
    giftCardParent->SetActive(false);
    glowCanvas->SetEnabled(false);
    remainingGiftCount = GIFTS_AFTER_A_CLAIM;
    for (const Handle<GiftCard>& card : giftCards)
        card->Reset();
    rewardPercentageMap = FullTable();
    claimButton->Owner().SetScale(1).SetActive(false);
    rewardButton->Owner().SetActive(false);
    adsUsedUp = false;

    if (Data::IsDuel())
    {
        if (Data::UiManager)
            Data::UiManager->OpenWindow(WindowType::DuelLevelEnd);
    }
    else
    {
        ShowLevelEnd(true);
        ShowLevelCompleted(true);
    }
    // Emptied, it would still lie over the level's end and take its taps.
    DefaultWindow::CloseWindow();
    if (bgMaskCanvas)
        bgMaskCanvas->SetEnabled(false);
    claiming = false;
}
} // namespace Zelmor::Glinterra
