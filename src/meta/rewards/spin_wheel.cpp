/*
 * Runs the prize wheel: a tap leads to a rewarded ad, the ad to a spin, and the end of the turn to
 * the payment. The prize is drawn before the wheel moves, and the angle is worked out from it. The
 * number of spins made picks the display slot, the multiplier and the moment the visit ends, so it
 * goes up before the turn starts and returns to zero only on closing. Flags for spinning, flying
 * prizes and leaving keep these overlapping animations from starting one another twice. Closing
 * puts every moved or faded object back for the next visit.
 */
#include "meta/rewards/spin_wheel.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/hud/ui_manager.h"
#include "game/sound/sound_manager.h"
#include "game/state/data.h"
#include "localisation/localization_key.h"
#include "localisation/localizator.h"
#include "meta/menu/duel_tickets.h"
#include "meta/menu/main.h"
#include "meta/rewards/unlock_item_window.h"
#include "services/ads/my_ad_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/remote_config/firebase_controller.h"

#include <cmath>

namespace Zelmor::Glinterra
{
namespace
{
using enum SpinWheelPrize;

constexpr float PRIZE_FLIGHT_SCALE = 1.5f;
// Matches a prize's whole flight, 1 second of growing and 1 of moving, so one that has just set
// off can land before the slots fade.
constexpr float FLIGHT_WAIT_BEFORE_LEAVING = 2;
// Shorter than the 0.5 second fade, so each slot starts to go while the one before it is still
// fading.
constexpr float DISAPPEAR_GAP = 0.4f;
constexpr float GLOW_SCALE = 1.1f;
constexpr float GLOW_DURATION = 1.5f;
constexpr float STAR_SCALE_MIN = 1.1f;
constexpr float STAR_SCALE_MAX = 1.6f;
constexpr int REDUCE_COOLDOWN_MINUTES = 15;

bool IsUnlock(int prize)
{
    return prize == static_cast<int>(UNLOCK_AVATAR) || prize == static_cast<int>(UNLOCK_BACKGROUND);
}

void AddBooster(std::string_view key)
{
    Data::AddAmount(key, 1);
}

void AddGems(int gems)
{
    Data::AddAmount(Data::ConstStrings::COLLECTED_GEM, gems);
}
} // namespace

std::string_view NameOf(SpinWheelPrize prize)
{
    switch (prize)
    {
    case HINT: return "HINT";
    case UNLOCK_AVATAR: return "UNLOCK_AVATAR";
    case TEN_GEMS: return "TEN_GEMS";
    case FREEZE: return "FREEZE";
    case REDUCE_COOLDOWN: return "REDUCE_COOLDOWN";
    case BOMB: return "BOMB";
    case FIFTEENGEMS: return "FIFTEENGEMS";
    case UNLOCK_BACKGROUND: return "UNLOCK_BACKGROUND";
    case SHUFFLE: return "SHUFFLE";
    case TICKET: return "TICKET";
    case FIVE_GEMS: return "FIVE_GEMS";
    case UNKNOWN: break;
    }
    return "UNKNOWN";
}

SpinWheel::PrizeTable SpinWheel::FullTable()
{
    // The weights add up to 85, not 100, so they are shares and not percentages: five gems come up
    // 15 times in 85, about 18 in 100.
    return {{FIVE_GEMS, 15}, {TEN_GEMS, 9},      {FIFTEENGEMS, 7},      {SHUFFLE, 10},
            {HINT, 9},       {BOMB, 8},          {FREEZE, 7},           {REDUCE_COOLDOWN, 6},
            {TICKET, 10},    {UNLOCK_AVATAR, 2}, {UNLOCK_BACKGROUND, 2}};
}

SpinWheel::PrizeTable SpinWheel::TableForLevel(int level, int duelStartLevel)
{
    PrizeTable table = FullTable();
    // Without the two duel prizes the total falls from 85 to 69, and the others gain in
    // proportion: five gems then have 15 chances in 69. The start level itself already has the
    // full table.
    if (level < duelStartLevel)
    {
        table.Remove(TICKET);
        table.Remove(REDUCE_COOLDOWN);
    }
    return table;
}

float SpinWheel::SliceCentre(int prize, int prizeCount)
{
    // With 12 prizes a slice is 30 degrees, and prize 3 has its middle at 90 + 15 = 105. Prize 12
    // gives 375, the same direction as 15. The division drops any remainder, so the count should
    // divide 360.
    const int slice = 360 / prizeCount;
    return static_cast<float>(slice * prize) + static_cast<float>(slice) / 2;
}

void SpinWheel::OnStart()
{
    wheelRotation = wheel->Rotation();
    // The first background stands for all five: `CloseWindow` puts each of them back at this scale
    // and position.
    prizeBGScale = prizeBackgroundImages[0]->Scale();
    prizeBGPosition = prizeBackgroundImages[0]->Position();
    // Built once, from the level at the start. Each opening copies this table and the draws read
    // the copy.
    prizePercentageMap = TableForLevel(Data::CurrentLevel(), FirebaseController::Instance()->c_duel_start_level());
    rewardedButtonIcon->SetActive(true);
    spinButton->clicked.Subscribe(*this, &SpinWheel::SpinRewarded);
    noThanksButton->clicked.Subscribe(*this, &SpinWheel::OnNoThanks);
    // Both stay lit while the wheel turns and while it leaves; they only turn taps away.
    spinButton->AnswerOnlyWhen([wheel = Handle<SpinWheel>(*this)] { return wheel && wheel->TakesSpin(); });
    noThanksButton->AnswerOnlyWhen([wheel = Handle<SpinWheel>(*this)] { return wheel && wheel->TakesNoThanks(); });
}

void SpinWheel::OpenWindow()
{
    DefaultWindow::OpenWindow();
    prizePercentageMapClone = prizePercentageMap;
    StartDecorations();
    // Kept so that `CloseWindow` can stop it: a window closed within the 3 seconds would otherwise
    // show the button afterwards.
    m_noThanks = StartRoutine(ShowNoThanks());
}

void SpinWheel::StartDecorations() const
{
    glowTransform->ScaleTo(GLOW_SCALE, GLOW_DURATION).SetLoops(Tween::FOREVER, Loop::Yoyo);
    for (const Handle<Object>& star : starTransforms)
    {
        star->ScaleTo(Random::Shared().Range(STAR_SCALE_MIN, STAR_SCALE_MAX), STARS_BOUNCE_DURATION)
            .SetLoops(Tween::FOREVER, Loop::Yoyo)
            .SetEase(Ease::InOutSine);
    }
}

Routine SpinWheel::ShowNoThanks()
{
    co_await Seconds(NO_THANKS_DELAY);
    noThanksButton->Owner().SetActive(true);
}

bool SpinWheel::IsUnlockWindowOpen() const
{
    return UnlockWindow && UnlockWindow->IsOpen();
}

bool SpinWheel::TakesSpin() const
{
    // Nothing more once the fifth spin is made or the wheel is leaving: an ad watched then would pay nothing.
    return !spinning && !disappearing && !IsUnlockWindowOpen() && currentPrizeCount < SPINS_PER_VISIT;
}

bool SpinWheel::TakesNoThanks() const
{
    return !disappearing && !spinning && IsOpen();
}

void SpinWheel::SpinRewarded()
{
    // Asked before the ad and not only after it, so that nobody watches one for a spin that can't
    // be made.
    if (!TakesSpin())
        return;
    MyAdManager::Instance()->ShowRewardedAd(*this, [this](AdManager::RewardedAdResult result) {
        if (result == AdManager::RewardedAdResult::Rewarded)
            Spin();
    });
}

void SpinWheel::Spin()
{
    // Time passes while the ad plays, so the state is checked again here. An open unlock window,
    // which turns taps away, doesn't hold back a spin already paid for.
    if (!IsOpen() || spinning || disappearing || currentPrizeCount >= SPINS_PER_VISIT)
        return;
    AnalyticsManager::LogEvent(Zelmor_Main::Instance() ? AnalyticsEvent::c_rewarded_spinwheel_main
                                                       : AnalyticsEvent::c_rewarded_spinwheel_levelend);

    // Set before the tween starts, so that the buttons turn taps away for the whole turn.
    // `RewardUser` later reads the raised count to find the slot and the multiplier.
    spinning = true;
    ++currentPrizeCount;
    if (currentPrizeCount == 1)
        Localizator::Show(*spinWheelText, LocalizationKey::spinwheel_spinagain);
    if (currentPrizeCount == SPINS_PER_VISIT)
        spinWheelButton->SetInteractable(false);

    const int prize = static_cast<int>(GetPrizeByPercentage());
    // One to four whole turns, as the upper bound is exclusive.
    const int turns = Random::Shared().Range(1, 5);
    const int slice = 360 / prizeCount;
    // From 1 to 29 degrees with slices of 30, so the pointer never comes to rest on the line
    // between two prizes.
    const int offset = Random::Shared().Range(1, slice);
    Zelmor_SoundManager::Instance()->PlaySpinWheel();

    // From an angle in [0, 360), so that the wheel always turns clockwise by at least one whole turn.
    const float rest = std::fmod(wheel->Rotation(), 360.0f);
    wheel->SetRotation(rest < 0 ? rest + 360 : rest);
    // Two turns, prize 4 and an offset of 10 give -(720 + 120 + 10) = -850. The wheel then rests
    // at -130, and the next spin starts from 230.
    const auto target = static_cast<float>(-(360 * turns + slice * prize + offset));
    wheel->RotateTo(target, SPIN_DURATION).OnComplete([this, prize] {
        // Cleared before the reward: after the fifth spin `RewardUser` calls `OnNoThanks`, which
        // would refuse to leave while the wheel counts as spinning.
        spinning = false;
        RewardUser(prize);
    });
}

SpinWheelPrize SpinWheel::GetPrizeByPercentage()
{
    // Nothing is taken out of the table, so the same prize can come up again in the same visit.
    const int total = prizePercentageMapClone.Total();
    const auto entry = prizePercentageMapClone.At(Random::Shared().Range(1, total + 1));
    if (!entry)
        return UNKNOWN;
    Log::Info("[{}, {}]", NameOf(entry->first), entry->second);
    return entry->first;
}

int SpinWheel::GetRandomExtraAngle() const
{
    return Random::Shared().Range(1, 5) * 360 + Random::Shared().Range(1, 360 / prizeCount);
}

void SpinWheel::RewardUser(int prize)
{
    const int slot = currentPrizeCount - 1;
    prizeImages[slot]->SetPicture(prizeSprites[prize]);
    prizeImages[slot]->Owner().SetActive(true);
    StartRoutine(AnimatePrize(slot, prize));
    progressDots[slot]->SetActive(true);

    // The multiplier repeats the payment and then scales the number shown. Ten gems on the third
    // spin are paid twice and shown as x20; on the fifth they are paid three times and shown as
    // x30.
    int amount = GivePrize(prize);
    if (currentPrizeCount == DOUBLE_PRIZE_INDEX)
    {
        GivePrize(prize);
        amount *= 2;
    }
    else if (currentPrizeCount == TRIPLE_PRIZE_INDEX)
    {
        GivePrize(prize);
        GivePrize(prize);
        amount *= 3;
    }
    ShowGems();

    // Prizes without an amount return -1, which stays negative when doubled or tripled, so they
    // get no label.
    if (amount > 0)
    {
        textNumberOfPrizes[slot]->SetText(fmt::format("x{}", amount));
        textNumberOfPrizes[slot]->Owner().SetActive(true);
    }
    if (currentPrizeCount == SPINS_PER_VISIT)
        OnNoThanks();
}

int SpinWheel::GivePrize(int prize)
{
    int amount = 1;
    switch (static_cast<SpinWheelPrize>(prize))
    {
    case HINT: AddBooster(Data::ConstStrings::CURRENT_HINT); break;
    case FREEZE: AddBooster(Data::ConstStrings::CURRENT_FREEZE); break;
    case BOMB: AddBooster(Data::ConstStrings::CURRENT_BOMB); break;
    case SHUFFLE: AddBooster(Data::ConstStrings::CURRENT_SHUFFLE); break;
    case FIVE_GEMS: AddGems(amount = 5); break;
    case TEN_GEMS: AddGems(amount = 10); break;
    case FIFTEENGEMS: AddGems(amount = 15); break;
    case UNLOCK_AVATAR: UnlockWindow->OpenWindowWithSpecificReward(Zelmor_CustomItem::Tab::AVATARS); return -1;
    case UNLOCK_BACKGROUND: UnlockWindow->OpenWindowWithSpecificReward(Zelmor_CustomItem::Tab::BACKGROUNDS); return -1;
    case TICKET: DuelTickets::AddOne(); break;
    case REDUCE_COOLDOWN: DuelTickets::ShortenWait(REDUCE_COOLDOWN_MINUTES); break;
    case UNKNOWN: return -1;
    }

    const auto kind = static_cast<SpinWheelPrize>(prize);
    // The duel display exists in the menu alone, and is refreshed only once the player's level has
    // opened duels. Unlocks have returned before this point.
    const bool isDuelPrize = kind == TICKET || kind == REDUCE_COOLDOWN;
    if (isDuelPrize && Data::CurrentLevel() >= FirebaseController::Instance()->c_duel_start_level() &&
        Zelmor_Main::Instance())
        Zelmor_Main::Instance()->UpdateRemainingDuel();
    return amount;
}

void SpinWheel::ShowGems() const
{
    if (Zelmor_Main::Instance())
        Zelmor_Main::Instance()->UpdateGemText();
    else if (Data::UiManager)
        Data::UiManager->UpdatedGemText();
}

Routine SpinWheel::AnimatePrize(int slot, int prize)
{
    animating = true;
    Object& flyer = *prizeBackgroundImages[slot];
    // An unlocked item makes no visible flight; its background appears only once it has reached
    // the slot.
    flyer.SetActive(!IsUnlock(prize));
    flyer.ScaleTo(PRIZE_FLIGHT_SCALE, IMAGE_SCALE_DELAY);
    co_await Seconds(IMAGE_SCALE_DELAY);

    const Object& target = *prizeEmptySlots[slot];
    flyer.ScaleTo(target.Scale(), IMAGE_MOVE_DELAY);
    flyer.MoveGloballyTo(target.GlobalPosition(), IMAGE_MOVE_DELAY);
    co_await Seconds(IMAGE_MOVE_DELAY);
    animating = false;
    flyer.SetActive(true);
}

void SpinWheel::OnNoThanks()
{
    if (!TakesNoThanks())
        return;
    StartRoutine(Disappear());
}

void SpinWheel::OnEscape()
{
    // The unlock popup over the wheel is left by its own buttons.
    if (noThanksButton->Owner().IsActive() && !IsUnlockWindowOpen())
        OnNoThanks();
}

Routine SpinWheel::Disappear()
{
    disappearing = true;
    if (animating)
        co_await Seconds(FLIGHT_WAIT_BEFORE_LEAVING);
    // Slots fade one after another in the order they were won. The extra gap after the loop gives
    // the last one 0.8 seconds, more than its fade needs.
    if (currentPrizeCount > 0)
    {
        for (int slot = 0; slot < currentPrizeCount; ++slot)
        {
            prizeBackgroundImages[slot]->ScaleTo(PRIZE_FLIGHT_SCALE, DISAPPEAR_DELAY);
            prizeCanvasGroups[slot]->FadeTo(0, DISAPPEAR_DELAY);
            co_await Seconds(DISAPPEAR_GAP);
        }
        co_await Seconds(DISAPPEAR_GAP);
    }
    CloseWindow();
    // Lowered only after closing, so that both buttons turn taps away until the window is gone.
    disappearing = false;
}

void SpinWheel::CloseWindow()
{
    DefaultWindow::CloseWindow();
    // First stops the endless glow and star loops and any turn still running; they would otherwise
    // overwrite the scales and the rotation set below.
    Tweens::KillAll();
    m_noThanks.Stop();
    glowTransform->SetScale(starAndGlowScale);
    for (const Handle<Object>& star : starTransforms)
        star->SetScale(starAndGlowScale);

    wheel->SetRotation(wheelRotation);
    currentPrizeCount = 0;
    spinning = false;
    animating = false;
    spinWheelButton->SetInteractable(true);
    // All slots are reset, used or not. Opacity matters as much as position: `Disappear` leaves
    // the used ones faded out, and their prizes would be invisible on the next visit.
    for (int slot = 0; slot < SPINS_PER_VISIT; ++slot)
    {
        progressDots[slot]->SetActive(false);
        prizeImages[slot]->Owner().SetActive(false);
        textNumberOfPrizes[slot]->Owner().SetActive(false);
        prizeBackgroundImages[slot]->SetScale(prizeBGScale).SetPosition(prizeBGPosition).SetActive(false);
        prizeCanvasGroups[slot]->SetOpacity(1);
    }
    noThanksButton->Owner().SetActive(false);
    Localizator::Show(*spinWheelText, LocalizationKey::spinwheel_info);
}
} // namespace Zelmor::Glinterra
