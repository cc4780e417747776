/*
 * Decides when each booster may be used, and runs the buttons, the introductions and the buy
 * dialog. A button's handler asks TakesUse, counts the use, starts the effect and ends in Spend,
 * which takes one from the stock or closes a free first use. Introductions wait in a queue whose
 * front item is the one showing, and Spend moves it on. The dialog and the queue each keep a time
 * hold of their own, so that ending one leaves the other in force.
 */
#include "game/boosters/booster.h"

#include "core/tweener.h"
#include "engine/base/log.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "game/board/board_manager.h"
#include "game/controller/game_manager.h"
#include "game/sound/sound_manager.h"
#include "game/state/data.h"
#include "meta/achievements/achievement_manager.h"
#include "services/analytics/analytics_manager.h"

#include <fmt/core.h>

namespace Zelmor::Glinterra
{
using namespace Data::ConstStrings;

namespace
{
constexpr char POWERUP_TOTAL_USE[] = "powerup_total_use";
constexpr int HELPING_HAND_THRESHOLD = 10;

/// Nothing is used on a board that is blocked, or on a level that is over.
bool IsBoardOpen()
{
    // Without a board nothing can be used, whereas a missing GameManager counts as a level that is
    // not over.
    const auto& board = Data::BoardManager;
    return board && !board->BoostersBlocked && !Zelmor_Booster::IsShuffling() &&
           !(Data::GameManager && Data::GameManager->IsOver());
}
} // namespace

void Zelmor_Booster::OnCreate()
{
    SingletonBehaviour::OnCreate();
    // Before the scene starts: the new board may have no pair from the first frame on.
    if (!IsDoomed() && Data::BoardManager)
        Data::BoardManager->ShuffleNeeded.Subscribe(*this, &Zelmor_Booster::OnShuffleNeeded);
}

bool Zelmor_Booster::IsShuffling()
{
    return Data::BoardManager && Data::BoardManager->Shuffling;
}

bool Zelmor_Booster::TakesUse(const Zelmor_BoosterItem& item) const
{
    if (!item.IsUsable())
        return false;
    switch (item.boosterType)
    {
    // Needs no flag of its own, unlike the other three: IsBoardOpen already refuses while a
    // shuffle runs.
    case Zelmor_BoosterItem::Type::SHUFFLE: return IsBoardOpen();
    case Zelmor_BoosterItem::Type::HINT: return !m_hintActive && IsBoardOpen();
    case Zelmor_BoosterItem::Type::BOMB: return !m_bombActive && IsBoardOpen();
    // Time can be frozen while the board is busy.
    case Zelmor_BoosterItem::Type::FREEZE: return !m_freezetimeActive && TakesOffer();
    }
    // Reached only by a type that is none of the four.
    return false;
}

bool Zelmor_Booster::TakesOffer()
{
    return !Data::GameManager || !Data::GameManager->IsOver();
}

void Zelmor_Booster::OnShuffle(Zelmor_BoosterItem& item)
{
    if (!TakesUse(item))
        return;
    CountBoosterUse();
    Shuffle();
    Spend(item, BOOSTER_SHUFFLE);
}

void Zelmor_Booster::ShowHint(Zelmor_BoosterItem& item)
{
    if (!TakesUse(item))
        return;
    CountBoosterUse();
    Hint();
    Spend(item, BOOSTER_HINT);
}

void Zelmor_Booster::OnBombTiles(Zelmor_BoosterItem& item)
{
    if (!TakesUse(item))
        return;
    CountBoosterUse();
    SpawnBomb(item.Owner().GlobalPosition());
    Spend(item, BOOSTER_BOMB);
}

void Zelmor_Booster::OnFreezeTime(Zelmor_BoosterItem& item)
{
    if (!TakesUse(item))
        return;
    CountBoosterUse();
    StartRoutine(FreezeTime());
    Spend(item, BOOSTER_FREEZE);
}

void Zelmor_Booster::Spend(Zelmor_BoosterItem& item, std::string_view analyticsName)
{
    // The free first use returns before the stock goes down and the event is logged. It still
    // counts towards the achievement, as the handlers call CountBoosterUse before this.
    if (item.FirstTime())
    {
        item.SetFirstTime(false);
        item.Activate();
        Zelmor_Booster& booster = *Instance();
        // The item must be out of the queue before the next introduction is asked for, or it would
        // show again.
        std::erase(booster.m_introductions, &item);
        booster.ShowNextIntroduction();
        return;
    }
    item.UpdateBooster(-1);
    AnalyticsManager::LogGlinterraEvent(std::string(analyticsName));
}

void Zelmor_Booster::Introduce(Zelmor_BoosterItem& item)
{
    m_introductions.emplace_back(item);
    // Only an item that finds the queue empty shows at once. Of three introduced in a row, the
    // second and third wait for Spend.
    if (m_introductions.size() == 1)
        ShowNextIntroduction();
}

void Zelmor_Booster::ShowNextIntroduction()
{
    // Items that have gone are dropped first, so that front() below is a live one and none of them
    // keeps the level waiting.
    std::erase_if(m_introductions, [](const auto& item) { return !item; });
    const bool introducing = IsIntroducing();
    if (firstTimeDimmer)
        firstTimeDimmer->SetActive(introducing);
    Data::BoardManager->SetActiveTiles(!introducing);
    if (!introducing)
    {
        m_introductionFreeze.Release();
        return;
    }
    // One hold spans the whole queue: it is taken with the first introduction, kept from one to
    // the next, and released when none is left.
    if (!m_introductionFreeze)
        m_introductionFreeze = Data::HoldTime();
    m_introductions.front()->ShowIntroduction();
}

// Called for the player's uses only; the shuffle that the board asks for goes straight to Shuffle
// and is not counted.
void Zelmor_Booster::CountBoosterUse()
{
    const int uses = Data::AddAmount(POWERUP_TOTAL_USE, 1);
    Log::Info("[Achievement] Helping Hand → powerup_total_use = {}/10", uses);
    AchievementManager::Instance().IncrementAndCheck(Achievement::helping_hand, uses, HELPING_HAND_THRESHOLD);
}

void Zelmor_Booster::OnShowAddBoosterPanel(Zelmor_BoosterItem* item)
{
    if (!TakesOffer())
        return;
    // Without an item only the star count and the card are refreshed: no time is held, and the
    // tiles stay as they are.
    if (!item)
    {
        UpdateCurrentStarText();
        addBooster->SetActive(true);
        PlayDialogTween();
        return;
    }

    m_currentBooster = *item;
    // With levelStartAvailable at 5, level 4 gets the warning and level 5 the dialog. The warning
    // leaves before time is held or the tiles are switched off, so it has nothing to undo.
    if (Data::CurrentLevel() < item->levelStartAvailable)
    {
        Log::Info("Cant do that");
        item->ShowWarning();
        return;
    }
    // The clock and the bombs wait while the player shops.
    m_dialogFreeze = Data::HoldTime();
    item->AddBuyScreenListeners();
    item->UpdateAddBoosterInfo();
    UpdateCurrentStarText();
    addBoosterPanel->SetActive(true);
    addBooster->SetActive(true);
    addBoosterMessage->SetActive(false);
    PlayDialogTween();
    Data::BoardManager->SetActiveTiles(false);
    Zelmor_SoundManager::Instance()->PlayPopupSlide();
}

void Zelmor_Booster::OnCloseAddBoosterPanel()
{
    // Only the dialog's own hold: a time freeze that runs goes on running.
    m_dialogFreeze.Release();
    Data::BoardManager->SetActiveTiles(true);
    for (const auto& item : {shuffle, hint, bomb, timeFreeze})
        item->SetSelected(false);
    // The card is put back in place of a message, ready for the next opening. IsOpen still turns
    // false, as it needs the panel to be active too.
    addBooster->SetActive(true);
    addBoosterMessage->SetActive(false);
    addBoosterPanel->SetActive(false);
}

void Zelmor_Booster::OnShowBoosterMessagePanel(std::string_view text)
{
    addBooster->SetActive(false);
    messageTxt->SetText(text);
    addBoosterMessage->SetActive(true);
}

void Zelmor_Booster::UpdateCurrentStarText() const
{
    currentStarTxt->SetText(fmt::format("x{}", Data::CollectedGem()));
}

int Zelmor_Booster::GetStartLevel(Zelmor_BoosterItem::Type type) const
{
    for (const auto& item : {shuffle, hint, bomb, timeFreeze})
    {
        if (item && item->boosterType == type)
            return item->levelStartAvailable;
    }
    // No item of this type is set.
    return 0;
}

bool Zelmor_Booster::IsOpen() const
{
    return addBoosterPanel->IsActive() && addBooster->IsActive();
}

bool Zelmor_Booster::IsMessageOpen() const
{
    return addBoosterPanel->IsActive() && addBoosterMessage->IsActive();
}

// A dialog without a child named "board" appears with no slide.
void Zelmor_Booster::PlayDialogTween() const
{
    // The card slides in; the dimmer behind it stays.
    if (Object* card = addBooster->FindChild("board"))
        Tweener(DIALOG_TWEEN_DURATION).Play(*card, Tweener::TweenerType::POSITION);
}
} // namespace Zelmor::Glinterra
