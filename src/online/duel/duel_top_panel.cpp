/*
 * Keeps the score of a duel twice: as running totals for the labels and as one bar value that both
 * sides push in opposite directions. Changes of the bar reach the two fillers through
 * SliderChanged, and the winner is read from the bar, not from the totals. In the first duel, Next
 * also holds the tiles back until its pages are done.
 */
#include "online/duel/duel_top_panel.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/board/board_manager.h"
#include "game/state/data.h"
#include "meta/items/avatar_manager.h"
#include "meta/menu/duel_tickets.h"
#include "online/duel/ai_name_generator.h"
#include "online/duel/duel_mode_manager.h"
#include "services/analytics/analytics_manager.h"

namespace Zelmor::Glinterra
{
using namespace Data::ConstStrings;

void DuelTopPanel::OnStart()
{
    progressBar->changed.Subscribe(*this, &DuelTopPanel::SliderChanged);
}

void DuelTopPanel::OpenWindow()
{
    DefaultWindow::OpenWindow();
    DuelTickets::Spend();
    userAvatarImage->SetPicture(AvatarManager::Instance()->GetSelectedAvatar());
    userNickName->SetText(Data::GetNickName());
    opponentAvatarImage->SetPicture(AvatarManager::Instance()->OpponentAvatar());
    opponentNickname->SetText(AINameGenerator::GetRandomName());
}

void DuelTopPanel::Reset()
{
    leftProgressText->SetText("0");
    rightProgressText->SetText("0");
    leftScore = 0;
    rightScore = 0;
    progressBar->SetValue(CENTRE);
    // Called directly so that the fillers don't depend on a change being reported when the bar
    // already stands at the centre.
    SliderChanged(progressBar->Value());
}

// The points come from the board's latest path, so this must run before another pair replaces it.
void DuelTopPanel::LeftScored()
{
    const int points = Data::BoardManager->LatestPathLength();
    progressBar->SetValue(progressBar->Value() + static_cast<float>(points));
    leftScore += points;
    leftProgressText->SetText(std::to_string(leftScore));
}

void DuelTopPanel::RightScored()
{
    const int points = Data::BoardManager->LatestPathLength();
    progressBar->SetValue(progressBar->Value() - static_cast<float>(points));
    rightScore += points;
    rightProgressText->SetText(std::to_string(rightScore));
}

// Only the leading side's filler shows. After 12 points for the player and 9 for the opponent the
// bar is at 128: the left filler gets 3, the right one 0.
void DuelTopPanel::SliderChanged(float value)
{
    if (value >= CENTRE)
    {
        leftFiller->SetValue(value - CENTRE);
        rightFiller->SetValue(0);
    }
    else
    {
        leftFiller->SetValue(0);
        rightFiller->SetValue(CENTRE - value);
    }
}

DuelMatchResult DuelTopPanel::GetResult()
{
    const auto add = [](const char* key) { Data::AddAmount(key, 1); };
    add(DuelModeManager::DUEL_MATCH_COUNT_KEY);

    DuelModeManager& duel = *DuelModeManager::Instance();
    const float value = progressBar->Value();
    const float half = progressBar->MaxValue() / 2;
    if (value > half)
    {
        add(DuelModeManager::DUEL_WIN_COUNT_KEY);
        if (Data::IsExist("new_user"))
            AnalyticsManager::LogDuelWinNewUser();
        else
            AnalyticsManager::LogDuelWin();
        duel.UpdateMatchResult(true);
        return DuelMatchResult::UserWin;
    }
    // A draw counts as a match but neither as a win nor as a loss, and for the opponent's pace it
    // is a result without a win.
    if (value == half)
    {
        AnalyticsManager::LogEvent(AnalyticsEvent::c_duel_draw);
        duel.UpdateMatchResult(false);
        return DuelMatchResult::Draw;
    }
    add(DuelModeManager::DUEL_LOSE_COUNT_KEY);
    AnalyticsManager::LogEvent(AnalyticsEvent::c_duel_lost);
    duel.UpdateMatchResult(false);
    return DuelMatchResult::OpponentWin;
}

// With three pages, the first call freezes the tiles and shows page 0, the next two change pages,
// and the fourth hides the last one and starts the opponent. Later calls return early, so it isn't
// started again.
void DuelTopPanel::Next()
{
    const int count = static_cast<int>(progressInstructions.size());
    if (currentInstruction == -1)
        Data::BoardManager->SetActiveTiles(false);

    const int i = ++currentInstruction;
    if (i > count)
        return;
    if (i > 0)
        progressInstructions[i - 1]->SetEnabled(false);
    if (i < count)
        return progressInstructions[i]->SetEnabled(true);

    Data::Save(DUEL_FIRST_TIME, 0);
    Data::BoardManager->SetActiveTiles(true);
    DuelModeManager::Instance()->StartAIRoutine();
}
} // namespace Zelmor::Glinterra
