/*
 * Plays small boards to the point where a popup opens, then checks what each answer does to the
 * clock, the gems, the stored preferences and the scene. The clock is the common thread: it is set
 * close to zero to force an ending, or compared before and after a wait to show that a popup holds
 * it. StartBoard begins each case, and its preferences decide which popup can appear.
 */
#include "engine/ui/label.h"
#include "support/level_test.h"

#include <fmt/core.h>

namespace Zelmor::Glinterra
{
using SmallPopups = LevelTest;
using playtest::Wait;

namespace
{
PopupWindowType ActivePopup()
{
    return Data::UiManager->ActivePopupWindow();
}

void RunOutOfTime()
{
    // A tenth of a second is left and half a second passes, so the time surely runs out.
    Data::GameManager->SetCurrentTime(0.1f);
    Wait(0.5f);
    // A failed ASSERT leaves this helper only; the calling test carries on.
    ASSERT_EQ(ActivePopup(), PopupWindowType::TimeUpWindow);
    ASSERT_FALSE(Data::BoardManager->AcceptsTaps());
}
} // namespace

TEST_F(SmallPopups, TimeUpSellsAMinuteForGemsOrAnAdOrStartsTheLevelAgain)
{
    StartBoard({.rows = "AABB", .seconds = 90}, {.preferences = {{"CollectedGem", 5}}});
    RunOutOfTime();
    Press("useGemButton");
    EXPECT_NEAR(Data::GameManager->CurrentTime(), 60, 0.1f);
    // The minute costs 3 gems, 5 - 3 = 2, and the 2 that are left cannot buy the next one.
    EXPECT_EQ(Data::CollectedGem(), 2);
    EXPECT_EQ(Data::UiManager->gemTxt->Text(), "2");
    EXPECT_EQ(ActivePopup(), PopupWindowType::None);
    EXPECT_TRUE(Board().AcceptsTaps());

    RunOutOfTime();
    EXPECT_FALSE(CanPress("useGemButton"));
    Wait(3);
    Press("rewardButton");
    // Long enough for the ad to pay; it may be closed only after that.
    Wait(3.1f);
    Press("adCloseButton");
    Wait(0.5f);
    EXPECT_EQ(ActivePopup(), PopupWindowType::None);
    EXPECT_NEAR(Data::GameManager->CurrentTime(), 60, 1);
    EXPECT_EQ(Data::CollectedGem(), 2);

    RunOutOfTime();
    Press("continueButton");
    Wait(0.5f);
    EXPECT_EQ(ActivePopup(), PopupWindowType::None);
    // Starting again gives back the full 90 seconds, not the 60 that gems or an ad buy.
    EXPECT_NEAR(Data::GameManager->CurrentTime(), 90, 1);
    EXPECT_EQ(Rows(), "AABB");
}

TEST_F(SmallPopups, TheGemPopupHoldsTheClockWithoutEndingATimeFreeze)
{
    StartBoard({"AABB"}, {.preferences = {{"CollectedGem", 1}}});
    Press("gemCounter");
    ASSERT_EQ(ActivePopup(), PopupWindowType::EarnGemWindow);
    const float time = Data::GameManager->CurrentTime();
    Wait(2);
    // Compared exactly, because a held clock must not move at all.
    EXPECT_EQ(Data::GameManager->CurrentTime(), time);
    // A second hold taken while the popup has its own. Closing the popup gives up just the
    // popup's, so the clock stands still until this one is released too.
    Hold freezeBooster = Data::HoldTime();
    Press("gemPopupCloseButton");
    Wait(1);
    EXPECT_EQ(Data::GameManager->CurrentTime(), time);
    freezeBooster.Release();
    Wait(1);
    EXPECT_LT(Data::GameManager->CurrentTime(), time);

    Press("gemCounter");
    Wait(3);
    Press("gemPopupRewardButton");
    Wait(3.1f);
    Press("adCloseButton");
    Wait(3);
    // The ad adds 3 to the one gem at the start, and the popup stays open for another.
    EXPECT_EQ(Data::CollectedGem(), 4);
    EXPECT_EQ(ActivePopup(), PopupWindowType::EarnGemWindow);
}

TEST_F(SmallPopups, AfterABlastTheLevelIsOverAndTheBackKeyGoesHome)
{
    for (const bool retry : {true, false})
    {
        StartBoard({"AABB"});
        Data::UiManager->OpenPopupWindow(PopupWindowType::HomeOrRetryWindow);
        // The time runs out under an open popup, which must end the level without the time-up
        // window taking the popup's place.
        Data::GameManager->SetCurrentTime(0.1f);
        Wait(1);
        EXPECT_FALSE(Data::GameManager->IsRunning());
        EXPECT_EQ(ActivePopup(), PopupWindowType::HomeOrRetryWindow);
        if (retry)
            Press("retryButton");
        else
            playtest::PressBack();
        Wait(0.5f);
        EXPECT_EQ(Scenes::ActiveName(), retry ? "Game" : "Main");
    }
}

TEST_F(SmallPopups, APoorRatingMayBeAskedForAgainElsewhereAndAGoodOneLeadsToTheStore)
{
    // In order, on one data folder: {level, stars or 0 for no prompt, whether the store page opens}.
    const std::vector<std::tuple<int, int, bool>> plays{
        {14, 2, false}, {14, 0, false}, {24, 3, false}, {4, 4, true}, {4, 0, false}};
    // The launch would store its own value over the one that the last play left.
    int showRateUs = 1;
    // Two stars on level 14 store 14 under ShowRateUs14, so its second play asks nothing, while
    // level 24 has no such mark and asks. Four stars on level 4 set ShowRateUs to 0, which
    // silences the last play.
    for (const auto& [level, stars, toStore] : plays)
    {
        StartBoard({"AABB"}, {.preferences = {{"CurrentLevel;", level}, {"ShowRateUs", showRateUs}}});
        Wait(1);
        if (stars == 0)
        {
            EXPECT_EQ(ActivePopup(), PopupWindowType::None) << level;
            continue;
        }
        ASSERT_EQ(ActivePopup(), PopupWindowType::Review) << level;
        EXPECT_FALSE(CanPress("sendRateBtn"));
        // Empties the list, so that the size checked below counts this rating's links alone.
        TakeCalls("link");
        Press(fmt::format("star{}", stars));
        Press("sendRateBtn");
        EXPECT_EQ(ActivePopup(), PopupWindowType::None);
        EXPECT_EQ(TakeCalls("link").size(), toStore ? 1 : 0) << stars;
        EXPECT_EQ(Stored().GetInt("ShowRateUs"), toStore ? 0 : 1) << stars;
        EXPECT_EQ(Stored().GetInt(fmt::format("ShowRateUs{}", level)), toStore ? 0 : level) << stars;
        // Handed to the next StartBoard, whose preferences would otherwise undo what this answer
        // stored.
        showRateUs = Stored().GetInt("ShowRateUs");
    }
}
TEST_F(SmallPopups, TheRatingQuestionHoldsTheClockUntilItIsAnsweredOrPutAside)
{
    const std::pair<std::string_view, std::function<void()>> answers[] = {
        {"a rating",
         [] {
             Press("star2");
             Press("sendRateBtn");
         }},
        {"not now", [] { Press("reviewCloseButton"); }},
    };
    for (const auto& [answer, give] : answers)
    {
        SCOPED_TRACE(answer);
        // The first round's two stars store 4 under ShowRateUs4, so the key is set back to 0 or
        // the second round would get no prompt.
        StartBoard({"AABB"}, {.preferences = {{"CurrentLevel;", 4}, {"ShowRateUs", 1}, {"ShowRateUs4", 0}}});
        Wait(0.5f);
        ASSERT_EQ(ActivePopup(), PopupWindowType::Review);
        const float time = Data::GameManager->CurrentTime();
        Wait(5);
        EXPECT_EQ(Data::GameManager->CurrentTime(), time);

        give();
        Wait(1);
        EXPECT_EQ(ActivePopup(), PopupWindowType::None);
        // The clock resumes from where it was held: of the six seconds or more since the popup,
        // only the one after the answer is taken off.
        EXPECT_NEAR(Data::GameManager->CurrentTime(), time - 1, 0.05f);
    }
}
} // namespace Zelmor::Glinterra
