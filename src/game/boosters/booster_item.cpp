/*
 * Runs one booster button from its locked look through its free first use to buying more. Init
 * puts the widgets in the locked state, then either IsFirstTime starts the introduction or the
 * stored count is shown; Activate ends the introduction and pays out. The count lives in Data, and
 * this class changes it only through UpdateBooster, which stores first and then redraws through
 * ShowCount. The buy dialog is shared between buttons, so AddBuyScreenListeners rebinds it to one
 * booster, and OnAdd, RewardAfterVideo and OnRewardAdd do nothing unless m_selected is set.
 */
#include "game/boosters/booster_item.h"

#include "engine/base/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "game/board/board_manager.h"
#include "game/boosters/booster.h"
#include "game/controller/game_manager.h"
#include "game/hud/ui_manager.h"
#include "game/sound/sound_manager.h"
#include "game/state/data.h"
#include "localisation/localization_key.h"
#include "localisation/localization_manager.h"
#include "localisation/localizator.h"
#include "services/ads/my_ad_manager.h"
#include "services/analytics/analytics_manager.h"

#include <fmt/core.h>

namespace Zelmor::Glinterra
{
using namespace Data::ConstStrings;
using Zelmorworks::ZelmorLibs::AdsManager::CustomizableScripts::MyAdManager;

namespace
{
/// Above the introduction's dimmer, and under the popups.
constexpr int RAISED_ORDER = 295;

const char* FirstTimeKey(Zelmor_BoosterItem::Type type)
{
    switch (type)
    {
    case Zelmor_BoosterItem::Type::SHUFFLE: return SHUFFLE_INIT;
    case Zelmor_BoosterItem::Type::HINT: return HINT_INIT;
    case Zelmor_BoosterItem::Type::BOMB: return BOMB_INIT;
    case Zelmor_BoosterItem::Type::FREEZE: return FREEZE_INIT;
    }
    // Reached only by a value outside the enum, since the switch names the four types and has no
    // default.
    return SHUFFLE_INIT;
}

std::string_view NameOf(Zelmor_BoosterItem::Type type)
{
    switch (type)
    {
    case Zelmor_BoosterItem::Type::SHUFFLE: return "shuffle";
    case Zelmor_BoosterItem::Type::HINT: return "hint";
    case Zelmor_BoosterItem::Type::BOMB: return "bomb";
    case Zelmor_BoosterItem::Type::FREEZE: return "freeze";
    }
    return "";
}
} // namespace

std::string_view Zelmor_BoosterItem::Key(Type type)
{
    switch (type)
    {
    case Type::SHUFFLE: return CURRENT_SHUFFLE;
    case Type::HINT: return CURRENT_HINT;
    case Type::BOMB: return CURRENT_BOMB;
    case Type::FREEZE: return CURRENT_FREEZE;
    }
    return CURRENT_SHUFFLE;
}

int Zelmor_BoosterItem::CurrentAvailable() const
{
    return Data::LoadAmount(Key());
}

bool Zelmor_BoosterItem::IsUsable() const
{
    // The level gate binds all three ways of having a booster: with levelStartAvailable at 6, a
    // player on level 5 gets false even when isFree is set.
    return Data::CurrentLevel() >= levelStartAvailable && (isFree || m_firstTime || CurrentAvailable() > 0);
}

void Zelmor_BoosterItem::OnCreate()
{
    // A button of an earlier level has gone with its scene, and its listener with it.
    Zelmor_Booster::AddBooster.Subscribe(*this, &Zelmor_BoosterItem::OnRewardAdd);
}

// Sets the locked look first, so a button below its level needs no further work and keeps it: not
// tappable, no count, add button showing.
void Zelmor_BoosterItem::Init()
{
    counter->SetActive(false);
    addBtn->Owner().SetActive(true);
    warning->SetActive(true).SetOpacity(0);
    boosterBtn->SetInteractable(false);
    info->SetActive(false);
    Localizator::Show(*warningTxt, LocalizationKey::info_reachlevel, LocalizationParameter::info_reachlevel_n,
                      levelStartAvailable);

    // The level check must stay on the left. IsFirstTime uses up the saved flag, so asking it at a
    // locked level would lose the introduction. UpdateBooster(0) adds nothing and only brings the
    // display up to date.
    if (Data::CurrentLevel() >= levelStartAvailable && !IsFirstTime())
        UpdateBooster(0);
}

bool Zelmor_BoosterItem::IsFirstTime()
{
    m_firstTime = false;
    // A duel hides the boosters, so their introduction waits for a level.
    if (Data::IsDuel())
        return false;
    const char* key = FirstTimeKey(boosterType);
    // A key that was never saved reads as 1, so a new player counts as a first-timer. The 0 is
    // saved as soon as the introduction is due, not when the booster is used, so later levels skip
    // it.
    if (Data::LoadInt(key, 1) == 1)
    {
        m_firstTime = true;
        Data::Save(key, 0);
    }
    if (!m_firstTime)
        return false;

    // The controller shows the boosters that are new in this level one at a time.
    if (const auto& booster = Zelmor_Booster::Instance())
        booster->Introduce(*this);
    else
        ShowIntroduction();
    return true;
}

void Zelmor_BoosterItem::ShowIntroduction()
{
    ChangeLayer(true);
    info->SetActive(true);
    // Hidden so that the raised booster button is the one to tap, not the way to the buy dialog.
    addBtn->Owner().SetActive(false);
    boosterBtn->SetInteractable(true);
}

void Zelmor_BoosterItem::Activate()
{
    ChangeLayer(false);
    info->SetActive(false);
    const bool isTest = Data::GameManager && Data::GameManager->isTest;
    // Gives 1 booster normally and 1 + 10000 = 10001 with the test flag. The manager is checked
    // for null before its flag is read.
    UpdateBooster(1 + (isTest ? TEST_BOOSTER_COUNT : 0));
}

void Zelmor_BoosterItem::UpdateBooster(int value)
{
    // An unlimited booster returns before the store is touched, so the value passed in is dropped.
    if (isFree)
    {
        boosterBtn->SetInteractable(true);
        counterTxt->SetText("∞");
        counter->SetActive(true);
        addBtn->Owner().SetActive(false);
        return;
    }
    // Added to what is stored, which a gift or the wheel may have changed behind this button's back.
    Data::AddAmount(Key(), value);
    // Read back from the store rather than worked out here: with 3 stored and a value of 1, the
    // label shows "x4".
    ShowCount(CurrentAvailable());
}

void Zelmor_BoosterItem::ShowCount(int count)
{
    const bool isUnlocked = Data::CurrentLevel() >= levelStartAvailable;
    counterTxt->SetText(fmt::format("x{}", count));
    counter->SetActive(isUnlocked && count > 0);
    // An empty one stays lit: a tap on it opens the buy dialog, as its add button does.
    boosterBtn->SetInteractable(isUnlocked);
    // Offers more only when there is nothing to use and no free first use pending. Unlocked with a
    // count of 0, the counter is hidden and this shows; with 2, it is the other way round.
    addBtn->Owner().SetActive(!m_firstTime && (!isUnlocked || count <= 0));
}

void Zelmor_BoosterItem::ShowWarning()
{
    Zelmor_SoundManager::Instance()->PlayButton1();
    // A fade left from an earlier tap would otherwise go on pulling the new message's opacity
    // down.
    warning->KillTweens();
    warning->SetOpacity(1);
    warning->SetScale(0.9f);
    // Grows from 0.9 to full size in 2 / 4 = 0.5 seconds. The fade waits 1 second and takes 1
    // more, which makes up the 2 seconds.
    warning->ScaleTo(1, WARNING_MESSAGE_DURATION / 4);
    // Gone when its time is up.
    warning->FadeTo(0, WARNING_MESSAGE_DURATION / 2).SetDelay(WARNING_MESSAGE_DURATION / 2);
}

void Zelmor_BoosterItem::AddBuyScreenListeners()
{
    // Cleared before each binding, because listeners add up: the same booster bound twice would
    // buy twice on one tap, and the m_selected check would not stop it.
    buyBtn->clicked.Clear();
    buyBtn->clicked.Subscribe(*this, [this] { OnAdd(1); });
    rewardAdBtn->clicked.Clear();
    rewardAdBtn->clicked.Subscribe(*this, &Zelmor_BoosterItem::RewardAfterVideo);
}

void Zelmor_BoosterItem::UpdateAddBoosterInfo()
{
    // Indexed by the enum's value, so the order must follow Type: HINT is 1 and picks
    // game_gethint. A new type needs an entry here and in the array in OnAdd.
    static constexpr std::array KEYS{LocalizationKey::game_getshuffle, LocalizationKey::game_gethint,
                                     LocalizationKey::game_getbomb, LocalizationKey::game_getfreeze};
    Localizator::Show(*infoTxt, KEYS[static_cast<int>(boosterType)], "n", 1);
    priceTxt->SetText(std::to_string(price));
}

void Zelmor_BoosterItem::OnAdd(int value)
{
    if (!m_selected)
        return;
    std::string message;
    // Having exactly the price is enough and leaves 0 gems. The price is charged once per call,
    // whatever the value.
    if (Data::CollectedGem() < price)
    {
        message = LocalizationManager::GetTranslation(LocalizationKey::game_notenough);
    }
    else
    {
        static constexpr std::array KEYS{LocalizationKey::game_shuffleadded, LocalizationKey::game_hintadded,
                                         LocalizationKey::game_bombadded, LocalizationKey::game_freezeadded};
        UpdateBooster(value);
        Data::SetCollectedGem(Data::CollectedGem() - price);
        Data::UiManager->UpdatedGemText();
        message = LocalizationManager::GetTranslation(KEYS[static_cast<int>(boosterType)]);
    }
    Zelmor_Booster::Instance()->OnShowBoosterMessagePanel(message);
}

void Zelmor_BoosterItem::RewardAfterVideo()
{
    if (!m_selected)
        return;
    MyAdManager::Instance()->ShowRewardedAd(*this, [](AdManager::RewardedAdResult result) {
        // Any other result of the ad pays nothing.
        if (result == AdManager::RewardedAdResult::Rewarded)
            MyAdManager::RewardUser(RewardType::GEMS);
    });
}

void Zelmor_BoosterItem::OnRewardAdd(int value)
{
    // Every booster button subscribes to AddBooster, so this check keeps one reward from reaching
    // all of them.
    if (!m_selected)
        return;
    Log::Info("Added : {} boosters", value);
    UpdateBooster(value);
    Zelmor_Booster::Instance()->OnShowBoosterMessagePanel(
        fmt::format("{} {} booster succesfully added!", REWARD_BOOSTER_COUNT, NameOf(boosterType)));
    switch (boosterType)
    {
    case Type::FREEZE: AnalyticsManager::LogGlinterraEvent(REWARDED_FREEZE); break;
    case Type::BOMB: AnalyticsManager::LogGlinterraEvent(REWARDED_BOMB); break;
    case Type::HINT: AnalyticsManager::LogGlinterraEvent(REWARDED_HINT); break;
    case Type::SHUFFLE: break;
    }
}

void Zelmor_BoosterItem::ChangeLayer(bool raised)
{
    // The order is written either way; only the override flag below tells raised from lowered.
    canvas->SetSortingOrder(RAISED_ORDER);
    canvas->SetOverrideSorting(raised);
}
} // namespace Zelmor::Glinterra
