/*
 * Runs a duel from the hidden board to the stored result. The search window comes first; once
 * SetDuelPanelsVisible brings the tiles up, OpponentRoutine waits, plays a pair and repeats until
 * the board is empty or the duel is over. Both sides' matches go to duelTopPanel, which keeps the
 * scores and decides the result. That result comes back through UpdateMatchResult, which can
 * change the stored slow rate and with it the opponent's later delays.
 */
#include "online/duel/duel_mode_manager.h"

#include "engine/base/log.h"
#include "game/board/board_manager.h"
#include "game/board/tile.h"
#include "game/controller/game_manager.h"
#include "game/hud/ui_manager.h"
#include "game/state/data.h"
#include "online/duel/duel_top_panel.h"
#include "services/analytics/analytics_manager.h"
#include "services/remote_config/firebase_controller.h"

#include <fmt/core.h>

#include <cmath>

namespace Zelmor::Glinterra
{
using namespace Data::ConstStrings;

namespace
{
/// World units: room for the duel's header, which is taller than the level's.
constexpr float BOARD_DROP = 1.1f;
constexpr float FALLBACK_DELAY = 6;
/// Every fifth duel the opponent is this much quicker.
constexpr float FAST_DUEL_FACTOR = 0.66f;
constexpr int FAST_DUEL_EVERY = 5;

void LogRemainingTiles(int count)
{
    Log::Info("Remaining tiles : {}", count);
}

/// The stored pace, or the first one while none is stored or what is stored can't be one: an opponent at pace 0
/// would take a pair every frame.
float StoredSlowRate()
{
    const float stored =
        Data::IsExist(DuelModeManager::slowRateKey) ? Data::LoadFloat(DuelModeManager::slowRateKey) : 0;
    return std::isfinite(stored) && stored > 0 ? stored : DuelModeManager::DEFAULT_SLOW_RATE;
}
} // namespace

int DuelModeManager::TilesLeft()
{
    return static_cast<int>(Data::BoardManager->GridTiles().size());
}

void DuelModeManager::UpdateUI()
{
    const bool duel = Data::IsDuel();
    topPanel->SetActive(!duel);
    bottomPanel->SetActive(!duel);
    if (!duel)
        return;

    duelTopPanel->Reset();
    // The drop is relative to where the boards stand, so each call in a duel lowers them again.
    for (const Handle<Object>& board : {nodeBoard, tileBoard})
        board->SetPosition(board->Position() - Vec2{0, BOARD_DROP});
    tileBoard->SetActive(false);
    Data::UiManager->OpenWindow(WindowType::DuelLoading);
}

void DuelModeManager::SetDuelPanelsVisible()
{
    if (const int count = Data::LoadInt(DUEL_COUNT); count < MAX_DUEL_COUNT)
    {
        Data::Save(DUEL_COUNT, count + 1);
        AnalyticsManager::LogEvent(fmt::format("c_duel_start_{}", count + 1));
    }
    tileBoard->SetActive(true);
    Data::UiManager->OpenWindow(WindowType::DuelTop);

    // In the first duel the opponent waits for the instruction pages: the panel's Next starts it
    // after the last one.
    if (Data::IsDuelFirstTime())
        duelTopPanel->Next();
    else
        StartAIRoutine();
}

void DuelModeManager::StartAIRoutine()
{
    // The running routine is stopped before its handle is replaced, so that two opponents don't
    // play at once.
    opponentRoutine.Stop();
    opponentRoutine = StartRoutine(OpponentRoutine());
}

void DuelModeManager::StopAIRoutine()
{
    opponentRoutine.Stop();
}

Routine DuelModeManager::OpponentRoutine()
{
    while (TilesLeft() > 0 && !m_isOver)
    {
        // Asked anew for each pair, because the delay depends on the tiles left.
        const float delay = GetOpponentDelay();
        co_await Seconds(delay);
        // A shuffle, a popup or the pause keeps the player's taps from the board, and so the opponent's.
        while (!Data::BoardManager->AcceptsTaps() && !m_isOver)
            co_await NextFrame();
        if (!m_isOver)
            Data::BoardManager->PlayValidMatch();
    }
}

float DuelModeManager::GetOpponentDelay()
{
    const int r = randomGenerator.Range(0, 100);
    float slowRate = StoredSlowRate();
    Log::Info("Slow rate : {}", slowRate);

    std::optional<int> step;
    int sum = 0;
    // The weights add up to 3, 18, 43, 75, 95 and 100, and the first total above the roll picks
    // the step. A roll of 50 passes 43, stops at 75 and gives step 3.
    for (std::size_t k = 0; k < possibiltyArray.size() && !step; ++k)
    {
        sum += possibiltyArray[k];
        if (sum > r)
            step = static_cast<int>(k);
    }
    if (!step)
        return FALLBACK_DELAY;

    if (Data::LoadInt(DUEL_COUNT) % FAST_DUEL_EVERY == 0)
        slowRate *= FAST_DUEL_FACTOR;
    const int extension = FirebaseController::Instance()->rc_duel_ext_time();
    const float tiles = static_cast<float>(TilesLeft());
    // With step 3, 59 tiles, no extension and a rate of 1.5 this is 1.5 * (60 / 120 + 0.5) * 5 =
    // 7.5 seconds.
    return slowRate * (((tiles + 1) / 120.f + 0.5f) * static_cast<float>(*step + 2 + extension));
}

void DuelModeManager::UserMatched()
{
    duelTopPanel->LeftScored();
    LogRemainingTiles(TilesLeft());
}

void DuelModeManager::OpponentMatched()
{
    duelTopPanel->RightScored();
    LogRemainingTiles(TilesLeft());
}

void DuelModeManager::CheckIfLevelCleared(bool force)
{
    if (m_isOver || (TilesLeft() > 0 && !force))
        return;

    // Set before GetResult, which counts the duel and stores its outcome: a second call must not
    // do that again.
    m_isOver = true;
    matchResult = duelTopPanel->GetResult();
    userScore = duelTopPanel->LeftScore();
    opponentScore = duelTopPanel->RightScore();
    Log::Info("{}", NameOf(matchResult));
    StopAIRoutine();
    Data::GameManager->LevelCleared();
}

void DuelModeManager::UpdateMatchResult(bool isWin)
{
    // While one of the five slots is free, the result only fills it and the pace stays. Adaptation
    // starts with the sixth result.
    for (const char* key : recentMatchResultKeys)
    {
        if (!Data::IsExist(key))
            return Data::Save(key, isWin ? 1 : 0);
    }

    // The slots run from oldest to newest. Stored 1, 0, 1, 1, 0 and a new win become 0, 1, 1, 0,
    // 1: the oldest drops out and wins is 3.
    int wins = isWin ? 1 : 0;
    for (std::size_t i = 1; i < recentMatchResultKeys.size(); ++i)
    {
        const int moved = Data::LoadInt(recentMatchResultKeys[i]);
        Data::Save(recentMatchResultKeys[i - 1], moved);
        wins += moved;
    }
    Data::Save(recentMatchResultKeys.back(), isWin ? 1 : 0);
    UpdateSlowRate(wins);
}

// Up to two wins in five slow the opponent, 1.5 becoming 1.665; three or more quicken it, to 1.35.
// The changes compound, as each starts from the stored rate.
void DuelModeManager::UpdateSlowRate(int totalWinCount)
{
    const float slowRate = StoredSlowRate();
    float factor = 1;
    if (totalWinCount >= 0 && totalWinCount <= 2)
        factor = 1.11f;
    else if (totalWinCount >= 3 && totalWinCount <= 5)
        factor = 0.9f;
    Data::SaveFloat(slowRateKey, slowRate * factor);
}

std::string_view NameOf(DuelMatchResult result)
{
    switch (result)
    {
    case DuelMatchResult::UserWin: return "UserWin";
    case DuelMatchResult::Draw: return "Draw";
    case DuelMatchResult::OpponentWin: return "OpponentWin";
    }
    return "Unknown";
}
} // namespace Zelmor::Glinterra
