/*
 * Checks how the UI manager handles popups, with a game scene that holds two plain ones in place
 * of the real set. StartWithPopups rebuilds the scene through Build, which leaves handles to both,
 * and the tests then ask the manager for popups and look at which is open and whether the board
 * takes taps.
 */
#include "core/windows/default_popup_window.h"
#include "scenes/game/hud.h"
#include "scenes/kit/screens.h"
#include "support/level_test.h"

namespace Zelmor::Glinterra
{
namespace
{
class CountingPopup final : public DefaultPopupWindow
{
public:
    // Counts calls, not visible windows, so a popup opened twice in a row shows up as 2.
    void OpenWindow() override
    {
        ++openings;
        DefaultPopupWindow::OpenWindow();
    }

    int openings = 0;
};

/// A level whose only popups are a plain one for the end of the time and one for the rating.
class LevelPopups : public LevelTest
{
protected:
    void StartWithPopups(const Drawing& drawing, const Launch& launch = Defaults())
    {
        StartBoard(drawing, launch);
        // Replaces the scene's builder and loads it again, so the board's settings stay while the
        // handles point into the new scene.
        Scenes::Register("Game", {[this](Object& root) { Build(root); }});
        Scenes::Load("Game");
        RunFrames(2);
    }

    Handle<CountingPopup> timeUp;
    Handle<CountingPopup> review;

private:
    void Build(Object& root)
    {
        const LevelParts level = BuildLevel(root, {.top = TOP_PANEL_HEIGHT, .bottom = TOP_PANEL_HEIGHT});
        BuildHud(root, level);
        timeUp = kit::Popup<CountingPopup>(*level.ui.popupWindowParent, {}).window;
        // The manager is asked for popups by type, so each needs its own before a test opens it.
        timeUp->popupWindowType = PopupWindowType::TimeUpWindow;
        review = kit::Popup<CountingPopup>(*level.ui.popupWindowParent, {}).window;
        review->popupWindowType = PopupWindowType::Review;
    }
};
} // namespace

TEST_F(LevelPopups, TimeUpReplacesAnotherPopupOpensOnceAndRestartsOnTheBackKey)
{
    StartWithPopups({.rows = "AABB", .seconds = 2});
    Data::UiManager->OpenPopupWindow(PopupWindowType::Review);
    // No popup of this type exists here, so the request must leave the open one alone.
    Data::UiManager->OpenPopupWindow(PopupWindowType::UnlockItem);
    EXPECT_EQ(Data::UiManager->ActivePopupWindow(), PopupWindowType::Review);

    playtest::Wait(4);
    EXPECT_FALSE(review->IsOpen());
    EXPECT_EQ(timeUp->openings, 1);
    EXPECT_FALSE(Board().AcceptsTaps());

    playtest::PressBack();
    RunFrames(1);
    // More than 1.9 of the 2 seconds shows a fresh start, not a clock that went on.
    EXPECT_GT(Data::GameManager->CurrentTime(), 1.9f);
    EXPECT_TRUE(Board().AcceptsTaps());
}

TEST_F(LevelPopups, TapsStayOffUnderAPopupWhenGravityEnds)
{
    StartWithPopups({"AABB CCDD", GravityType::DOWN});
    TapPair({1, 1}, {2, 1});
    Data::UiManager->OpenPopupWindow(PopupWindowType::Review);
    // Long enough for the tiles to fall. The end of the fall must not turn taps on while the popup
    // is open.
    playtest::Wait(1);
    EXPECT_FALSE(Board().AcceptsTaps());

    playtest::PressBack();
    EXPECT_FALSE(review->IsOpen());
    EXPECT_TRUE(Board().AcceptsTaps());
}

TEST_F(LevelPopups, TheRatingIsAskedForAtItsLevelsUntilItIsHandled)
{
    // Level 4 asks, level 5 is not one of the rating levels, and at 14 the stored mark says it was
    // handled.
    for (const auto& [level, handledAt, expected] : {std::tuple{4, 0, true}, {5, 0, false}, {14, 14, false}})
    {
        StartWithPopups({"AABB"},
                        {.preferences = {{"CurrentLevel;", level}, {"ShowRateUs", 1}, {"ShowRateUs14", handledAt}}});
        EXPECT_EQ(review->IsOpen(), expected) << level;
    }
}
} // namespace Zelmor::Glinterra
