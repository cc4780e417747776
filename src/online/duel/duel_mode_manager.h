// A duel: one board shared with a simulated opponent whose pace follows the player's recent results.
#pragma once

#include "core/singleton_behaviour.h"
#include "engine/base/random.h"
#include "online/duel/duel_match_result.h"

#include <array>

namespace Zelmor::Glinterra
{
class DuelTopPanel;

class DuelModeManager final : public SingletonBehaviour<DuelModeManager>
{
public:
    static constexpr std::array<const char*, 5> recentMatchResultKeys{"MATCH_1", "MATCH_2", "MATCH_3", "MATCH_4",
                                                                      "MATCH_5"};
    static constexpr char slowRateKey[] = "SlowRate";
    static constexpr char DUEL_MATCH_COUNT_KEY[] = "DuelMatchCount";
    static constexpr char DUEL_WIN_COUNT_KEY[] = "DuelWinCount";
    static constexpr char DUEL_LOSE_COUNT_KEY[] = "DuelLoseCount";
    /// The opponent's delay factor before the first adaptation.
    static constexpr float DEFAULT_SLOW_RATE = 1.5f;
    /// Duels started are counted up to here.
    static constexpr int MAX_DUEL_COUNT = 50;

    /// Hides the board until the opponent is found. Outside a duel it only shows the level's own panels.
    void UpdateUI();
    /// The search is over: the board and the duel's header come up.
    void SetDuelPanelsVisible();
    void StartAIRoutine();
    void StopAIRoutine();
    /// Seconds until the opponent's next pair, for the board as it stands.
    float GetOpponentDelay();

    /// The player's pair was found valid; it goes 0.5 s later.
    void UserMatched();
    /// The opponent's pair, just before it goes.
    void OpponentMatched();
    /// After every removal. Once the board is empty the duel ends, once, whoever emptied it.
    void CheckIfLevelCleared(bool force);
    bool IsOver() const { return m_isOver; }

    void UpdateMatchResult(bool isWin);
    static void UpdateSlowRate(int totalWinCount);

    DuelMatchResult MatchResult() const { return matchResult; }
    void SetMatchResult(DuelMatchResult result) { matchResult = result; }
    int UserScore() const { return userScore; }
    int OpponentScore() const { return opponentScore; }

    Handle<Object> topPanel;
    Handle<Object> bottomPanel;
    Handle<Object> nodeBoard;
    Handle<Object> tileBoard;
    Handle<DuelTopPanel> duelTopPanel;

private:
    void OnStart() override { UpdateUI(); }
    Routine OpponentRoutine();
    static int TilesLeft();

    Random randomGenerator = Random::Shared().Fork();
    std::array<int, 6> possibiltyArray{3, 15, 25, 32, 20, 5};
    RoutineHandle opponentRoutine;
    DuelMatchResult matchResult = DuelMatchResult::UserWin;
    int userScore = 0;
    int opponentScore = 0;
    bool m_isOver = false;
};
} // namespace Zelmor::Glinterra
