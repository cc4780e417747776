/*
 * Follows a level from the last tiles taken to the buttons that lead on, and checks that it pays
 * exactly what it owes, once. Stars and the level number are stored as the board is cleared, while
 * the panel only afterwards counts the star meter up and opens gifts, so tests leave, restart or
 * press back in between and compare the stored sums. Tests that don't care how the board was won
 * end it with CheckIfLevelCleared(true), which works with tiles still lying there. The spin wheel
 * and the unlock window come before the panel and hold it back until they close.
 */
#include "engine/motion/animator.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/boosters/booster.h"
#include "game/boosters/booster_item.h"
#include "game/level/level_catalog.h"
#include "meta/rewards/spin_wheel.h"
#include "meta/rewards/unlock_item_window.h"
#include "services/ads/my_ad_manager.h"
#include "support/level_test.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace Zelmor::Glinterra
{
using LevelEnd = LevelTest;
using playtest::Wait;

namespace
{
/// From a cleared board to the buttons that lead on, with time to spare.
constexpr float WHOLE_LEVEL_END = 12;

// The meter's label as the player reads it, for instance 8/5000, to be compared with the stored
// value once the count has ended.
std::string MeterText()
{
    return Data::UiManager->winningLoosingPanel.collectedStarTxt->Text();
}
} // namespace

TEST_F(LevelEnd, AWonBoardPaysOnceAndLeadsToTheNextLevel)
{
    StartBoard({"AABB"}, {.preferences = {{"CollectedStar", 100}, {"BucketedScore", 7}}});
    TapPair({1, 1}, {2, 1});
    // Short enough for the second pair to follow within the combo, which the star sum below
    // depends on.
    Wait(0.2f);
    // Gems of a reward that have not landed yet.
    Data::SetCurrentCollectedGem(5);
    TapPair({3, 1}, {4, 1});
    // The bomb booster asks again for each bomb that lands.
    Wait(0.6f);
    // Each ask finds the level already won. If one of them paid again, the level, the stars and
    // the gem below would be too high.
    for (int ask = 0; ask < 3; ++ask)
        Data::GameManager->CheckIfLevelCleared(true);
    EXPECT_FALSE(Data::GameManager->IsRunning());

    Wait(WHOLE_LEVEL_END);
    // Two stars a pair, each worth the combo of 2 when it lands: all of them were still flying when the board emptied.
    const int stars = 8;
    EXPECT_EQ(Data::UiManager->winningLoosingPanel.starProgress->Value(), stars);
    EXPECT_EQ(Data::CurrentLevel(), 2);
    // The 5 gems still pending and 1 for the level. They reach the wallet only as the next level
    // starts.
    EXPECT_EQ(Data::CurrentCollectedGem(), 6);
    EXPECT_EQ(Stored().GetInt("CollectedStar"), 100 + stars);
    EXPECT_EQ(Stored().GetInt("StarReward"), stars);
    EXPECT_EQ(Stored().GetInt("BucketedScore"), 7 + stars);
    EXPECT_EQ(MeterText(), fmt::format("{}/5000", stars));
    EXPECT_EQ(log.Count("Level Cleared"), 1);

    Press("nextButton");
    Wait(2.5f);
    EXPECT_EQ(Scenes::ActiveName(), "Game");
    EXPECT_EQ(Data::CurrentCollectedGem(), 0);
    EXPECT_EQ(Data::CollectedGem(), 6);
}

TEST_F(LevelEnd, TheStarsStillFlyingAreStoredWithTheClearedLevelAndOnlyOnce)
{
    // The meter ends at 4008, short of 5000, so no gift takes anything from the sum.
    StartBoard({"AABB"}, {.preferences = {{"CollectedStar", 100}, {"StarReward", 4000}, {"BucketedScore", 7}}});
    TapPair({1, 1}, {2, 1});
    Wait(0.2f);
    TapPair({3, 1}, {4, 1});
    // Stops in the frame of the win. A fixed wait could let stars land and hide a store that comes
    // too late.
    ASSERT_TRUE(WaitUntil([] { return Data::GameManager->IsLevelCleared(); }));
    // Two stars a pair, worth the combo of 2, and none has landed: a game killed now, or left in this very frame,
    // must have them stored already, with the level.
    const int stars = 8;
    ASSERT_EQ(Data::CollectedStar, 0);
    // The same sums are expected at three moments: 108 stars, 4008 on the meter and 15 in the
    // score. Stars added again on landing or leaving would show as 116.
    const auto expectStoredOnce = [&](std::string_view when) {
        EXPECT_EQ(Data::CurrentLevel(), 2) << when;
        EXPECT_EQ(Stored().GetInt("CollectedStar"), 100 + stars) << when;
        EXPECT_EQ(Stored().GetInt("StarReward"), 4000 + stars) << when;
        EXPECT_EQ(Stored().GetInt("BucketedScore"), 7 + stars) << when;
    };
    expectStoredOnce("as the board is cleared");

    Data::GameManager->Goto("Main");
    Wait(3);
    ASSERT_EQ(Scenes::ActiveName(), "Main");
    expectStoredOnce("after leaving");

    // A fresh start has only the store to read from, so it shows what a killed game would have
    // kept.
    Start({.scene = "Main"});
    Wait(1);
    expectStoredOnce("after a restart");
}

TEST_F(LevelEnd, ABombBoosterThatTakesTheLastTilesWinsTheLevelOnce)
{
    // Two pairs are all there is, just what one bomb takes, so the booster itself empties the
    // board.
    StartBoard({"AABB"}, {.preferences = {{"CurrentLevel;", 8}}});
    Zelmor_Booster& booster = *Zelmor_Booster::Instance();
    booster.AddBomb(1);
    const auto items = Scenes::Root().FindAll<Zelmor_BoosterItem>();
    const auto bomb = std::ranges::find(items, Zelmor_BoosterItem::Type::BOMB, &Zelmor_BoosterItem::boosterType);
    ASSERT_NE(bomb, items.end());
    // Goes straight to the bomb's effect with the item found by its type, without the button and
    // its checks.
    booster.OnBombTiles(**bomb);
    Wait(WHOLE_LEVEL_END);
    EXPECT_EQ(log.Count("Level Cleared"), 1);
    EXPECT_EQ(Data::CurrentLevel(), 9);
    EXPECT_EQ(Data::CurrentCollectedGem(), 1);
}

// The tiles that empty the board go half a second after they were taken, which may be after the clock has run out.
TEST_F(LevelEnd, TheLastTilesTakenAtTheBuzzerWinWithNoTimeUpOverTheClearedBoard)
{
    const std::pair<std::string_view, std::function<void()>> lastTakes[] = {
        {"a pair",
         [] {
             TapPair({3, 1}, {4, 1});
         }},
        {"the bomb booster", [] { Press("bombButton"); }},
    };
    for (const auto& [how, take] : lastTakes)
    {
        SCOPED_TRACE(how);
        // The bomb is open by level 12, and two seconds keep the wait for the end short.
        StartBoard({.rows = "AABB", .seconds = 2}, {.preferences = {{"CurrentLevel;", 12}, {"CurrentBomb", 1}}});
        // The log carries on from one case to the next, so the count is compared with where it
        // stood.
        const int clearedBefore = log.Count("Level Cleared");
        TapPair({1, 1}, {2, 1});
        // Less than 0.3 seconds are left and the tiles need half a second to go. Without the clock
        // stopping at the take, time would run out over a board already won.
        ASSERT_TRUE(WaitUntil([] { return Data::GameManager->CurrentTime() < 0.3f; }));
        take();
        const float timeLeft = Data::GameManager->CurrentTime();
        // Makes sure the take came before the end. At zero the case would test a lost level.
        ASSERT_GT(timeLeft, 0);

        Wait(WHOLE_LEVEL_END);
        EXPECT_EQ(Data::GameManager->CurrentTime(), timeLeft) << "the clock stops as the board is won";
        EXPECT_EQ(Data::UiManager->ActivePopupWindow(), PopupWindowType::None);
        EXPECT_FALSE(Shows("Time's up!"));
        EXPECT_EQ(Data::CurrentLevel(), 13);
        EXPECT_EQ(log.Count("Level Cleared"), clearedBefore + 1);
    }
}
TEST_F(LevelEnd, TheMeterCountsOnlyTheStarsThereAreAndOpensTheGiftAtEachFill)
{
    // A meter of 5000 or more is one whose level was left before it had counted.
    const std::vector<std::tuple<int, int, int, int>> cases{
        {4990, 25, 15, 1}, {120, 7, 127, 0}, {4995, 0, 4995, 0}, {5003, 0, 3, 1}, {9990, 20, 10, 2}};
    // The meter keeps what is left after each 5000: 4990 + 25 = 5015 leaves 15 and one gift, and
    // 9990 + 20 = 10010 leaves 10 and two gifts. A stored 5003 still owes its gift even when no
    // star is added.
    for (const auto& [meter, stars, expected, gifts] : cases)
    {
        StartBoard({"AABB"}, {.preferences = {{"StarReward", meter}}});
        const int giftsBefore = log.Count("Reward is given to the user");
        Data::CollectedStar = stars;
        Data::GameManager->CheckIfLevelCleared(true);
        int highest = 0;
        // The condition also does work on every check: it notes the highest meter value seen and
        // closes the gift, without which the count would not go on to the home button.
        WaitUntil([&] {
            highest = std::max(highest, static_cast<int>(Data::UiManager->winningLoosingPanel.starProgress->Value()));
            if (Data::UiManager->IsOpen(WindowType::Gift))
                Data::UiManager->CloseWindow(WindowType::Gift);
            return Data::GameManager->homeButton->Owner().IsActive();
        });
        EXPECT_EQ(Stored().GetInt("StarReward"), expected) << meter << " + " << stars;
        EXPECT_EQ(MeterText(), fmt::format("{}/5000", expected));
        EXPECT_EQ(log.Count("Reward is given to the user") - giftsBefore, gifts) << meter << " + " << stars;
        // Without a gift the meter may never overshoot its final value. With one it has to climb
        // to 5000 first, so the limit doesn't apply.
        if (gifts == 0)
        {
            EXPECT_LE(highest, expected);
        }
    }
}

TEST_F(LevelEnd, LeavingBeforeTheMeterHasCountedKeepsTheStarsOnceAndTheGiftForNextTime)
{
    StartBoard({"AABB"}, {.preferences = {{"StarReward", 4000}}});
    Data::CollectedStar = 30;
    Data::GameManager->CheckIfLevelCleared(true);
    // The panel is up by now, yet the stored meter must already hold the full 4030, whatever the
    // bar shows.
    Wait(3);
    ASSERT_TRUE(Data::UiManager->winningLoosingPanel.IsShowing());
    playtest::PressBack();
    Wait(1);
    EXPECT_EQ(Scenes::ActiveName(), "Main");
    EXPECT_EQ(Stored().GetInt("StarReward"), 4030);
    EXPECT_EQ(Stored().GetInt("CollectedStar"), 30);
    EXPECT_EQ(Stored().GetInt("BucketedScore"), 30);
    EXPECT_EQ(Data::CurrentLevel(), 2);

    StartBoard({"AABB"}, {.preferences = {{"StarReward", 4990}}});
    Data::CollectedStar = 30;
    Data::GameManager->CheckIfLevelCleared(true);
    ASSERT_TRUE(WaitUntil([] { return Data::UiManager->IsOpen(WindowType::Gift); }));
    // Leaves with the gift unopened, so the store keeps 4990 + 30 = 5020 whole. Being over 5000,
    // it brings the gift back next time.
    playtest::PressBack();
    Wait(1);
    EXPECT_EQ(Scenes::ActiveName(), "Main");
    EXPECT_EQ(Stored().GetInt("StarReward"), 5020);

    // A card turned pays the gift: leaving with the box still open doesn't bring it back.
    StartBoard({"AABB"}, {.preferences = {{"StarReward", 4990}}});
    Data::CollectedStar = 30;
    Data::GameManager->CheckIfLevelCleared(true);
    ASSERT_TRUE(WaitUntil([] { return Data::UiManager->IsOpen(WindowType::Gift); }));
    // The turned card takes the 5000 off at once, 5020 - 5000 = 20, without waiting for the window
    // to close.
    Press("giftCard1");
    Wait(1);
    ASSERT_TRUE(Data::UiManager->IsOpen(WindowType::Gift));
    playtest::PressBack();
    Wait(1);
    EXPECT_EQ(Scenes::ActiveName(), "Main");
    EXPECT_EQ(Stored().GetInt("StarReward"), 20);
}

TEST_F(LevelEnd, TheNeedlePicksTheMultiplierThatTheAdPays)
{
    // The 2 reaches down to -27 and the 3 runs from -28 to at least -64. An angle between those
    // two, such as -27.5, belongs to neither and gives 4, as do the angles further down.
    for (const auto& [angle, multiplier] :
         {std::pair{45.0f, 2}, {90.0f, 2}, {-27.0f, 2}, {-27.5f, 4}, {-28.0f, 3}, {-64.0f, 3}, {-70.0f, 4}})
        EXPECT_EQ(Zelmor_GameManager::GemMultiplier(angle), multiplier) << angle;
    // Turns the angle by a full circle into the range around zero that the multiplier expects: 330
    // - 360 = -30, and -300 + 360 = 60.
    for (const auto& [angle, wrapped] :
         {std::pair{330.0f, -30.0f}, {-300.0f, 60.0f}, {190.0f, -170.0f}, {45.0f, 45.0f}})
        EXPECT_FLOAT_EQ(Zelmor_GameManager::WrapAngle(angle), wrapped) << angle;

    StartBoard({"AABB"});
    Data::GameManager->CheckIfLevelCleared(true);
    Zelmor_GameManager& controller = *Data::GameManager;
    WaitUntil([&] { return controller.gemMeterCursorAnim->IsEnabled(); });
    // Stopped in the same frame, before the needle swings on.
    controller.gemMeterCursorAnim->Owner().SetRotation(-30);
    // At -30 the needle stands on the 3. Stopping it only fixes the offer: the pending gems stay
    // at the 1 for the level until the ad has been watched.
    controller.OnGetGemMultiplier();
    EXPECT_EQ(controller.CurrentGem(), 3);
    EXPECT_EQ(Data::CurrentCollectedGem(), 1);
    EXPECT_FALSE(controller.tapToStopObj->IsActive());

    Wait(3);
    Press("moreGemsBtn");
    Wait(3.1f);
    Press("adCloseButton");
    Wait(1);
    // The ad raises the level's gem to 3 in all. Adding 3 on top would give 4.
    EXPECT_EQ(Data::CurrentCollectedGem(), 3);
    EXPECT_TRUE(Shows("Gems +3"));
    // One reward a level.
    EXPECT_FALSE(CanPress("moreGemsBtn"));
}

TEST_F(LevelEnd, TheWindowThatALevelBringsComesBeforeThePanel)
{
    // After level 8 the wheel spins, after level 4 nothing comes between.
    for (const auto& [level, closeButton] : {std::pair{8, "noThanksButton"}, {4, ""}})
    {
        StartBoard({"AABB"}, {.preferences = {{"CurrentLevel;", level}}});
        TakeCalls("firebase");
        Data::GameManager->CheckIfLevelCleared(true);
        Wait(WHOLE_LEVEL_END);
        const bool spinWheel = level == 8;
        EXPECT_EQ(Data::UiManager->IsOpen(WindowType::SpinWheel), spinWheel);
        EXPECT_EQ(std::ranges::count(TakeCalls("firebase"), "c_show_spinwheel_levelend"), spinWheel ? 1 : 0);
        if (*closeButton)
        {
            // The wheel has to hold the panel back, or both would lie over each other and the
            // meter would count unseen.
            EXPECT_FALSE(Data::UiManager->winningLoosingPanel.IsShowing()) << level;
            Press(closeButton);
            Wait(WHOLE_LEVEL_END);
        }
        EXPECT_TRUE(CanPress("nextButton")) << level;
    }
}

TEST_F(LevelEnd, AfterLevelFiveTheUnlockComesFirstAndWithNothingLeftToUnlockTheEndGoesOn)
{
    for (const bool itemLeft : {true, false})
    {
        // Built anew for each pass. The second has no locked item, so the unlock window has
        // nothing to offer and the end must go on without it instead of waiting.
        Launch launch;
        launch.preferences.emplace("CurrentLevel;", 5);
        if (itemLeft)
            launch.preferences.emplace("AVATARS5locked", 1);
        StartBoard({"AABB"}, launch);
        Data::GameManager->CheckIfLevelCleared(true);
        Wait(WHOLE_LEVEL_END);
        EXPECT_FALSE(Data::UiManager->IsOpen(WindowType::SpinWheel));
        if (itemLeft)
        {
            EXPECT_EQ(Data::UiManager->ActivePopupWindow(), PopupWindowType::UnlockItem);
            EXPECT_FALSE(Data::UiManager->winningLoosingPanel.IsShowing()) << "the meter waits for the item";
            Press("skipButton");
            Wait(WHOLE_LEVEL_END);
        }
        EXPECT_EQ(Data::UiManager->ActivePopupWindow(), PopupWindowType::None) << itemLeft;
        EXPECT_TRUE(CanPress("nextButton")) << itemLeft;
    }
}

TEST_F(LevelEnd, TheBackKeyOnTheWheelsUnlockClosesOnlyThatAndTheLevelEndWaitsForTheWheel)
{
    StartBoard({"AABB"}, {.preferences = {{"CurrentLevel;", 8}, {"AVATARS5locked", 1}}});
    Data::GameManager->CheckIfLevelCleared(true);
    Wait(WHOLE_LEVEL_END);
    SpinWheel& wheel = *Scenes::Root().FindFirst<SpinWheel>();
    ASSERT_TRUE(wheel.IsOpen());
    // Opened directly, as a spin would land on a reward by chance. It now lies over the wheel, and
    // one back press may close just this top layer.
    wheel.UnlockWindow->OpenWindowWithSpecificReward(Zelmor_CustomItem::Tab::AVATARS);
    ASSERT_TRUE(wheel.UnlockWindow->IsOpen());

    playtest::PressBack();
    Wait(1);
    EXPECT_FALSE(wheel.UnlockWindow->IsOpen());
    EXPECT_TRUE(wheel.IsOpen());
    EXPECT_FALSE(Data::UiManager->winningLoosingPanel.IsShowing()) << "the level end waits for the wheel";

    // No-thanks only shows after this delay, so an earlier press would find no button.
    Wait(SpinWheel::NO_THANKS_DELAY);
    Press("noThanksButton");
    Wait(WHOLE_LEVEL_END);
    EXPECT_TRUE(CanPress("nextButton"));
}

TEST_F(LevelEnd, ThePathTurnsBackToTheFirstLevelAtTheLastFile)
{
    const int last = LevelCatalog::MainCount();
    // Clearing the last file but one makes the last one current, and that already turns the path
    // back. The other case stands five past the count and must end the same way.
    for (const int cleared : {last - 1, last + 4})
    {
        StartBoard({"AABB"}, {.preferences = {{"CurrentLevel;", 7}}});
        Data::GameManager->CheckIfLevelCleared(true);
        Wait(WHOLE_LEVEL_END);
        // Set after the level end has run, since the win stores its own next level, 8, and would
        // overwrite it.
        Data::SetCurrentLevel(cleared + 1);
        Press("nextButton");
        Wait(1);
        EXPECT_EQ(Scenes::ActiveName(), "Main") << cleared;
        EXPECT_EQ(Data::CurrentLevel(), 1);
    }
}
} // namespace Zelmor::Glinterra

namespace Zelmor::Glinterra
{
TEST_F(LevelEnd, TheBackKeyLeavesTheWheelAsNoThanksDoesAndTheLevelEndGoesOn)
{
    StartBoard({"AABB"}, {.preferences = {{"CurrentLevel;", 8}}});
    Data::GameManager->CheckIfLevelCleared(true);
    // Waits for the wheel itself and goes on in that frame, so the first press surely comes before
    // no-thanks is there.
    ASSERT_TRUE(WaitUntil([] { return Data::UiManager->IsOpen(WindowType::SpinWheel); }, WHOLE_LEVEL_END));
    // Before no-thanks shows, the key does nothing.
    playtest::PressBack();
    Wait(1);
    ASSERT_TRUE(Data::UiManager->IsOpen(WindowType::SpinWheel));

    Wait(SpinWheel::NO_THANKS_DELAY);
    playtest::PressBack();
    Wait(WHOLE_LEVEL_END);
    // The press belongs to the wheel: it closes that and must not also leave the scene.
    EXPECT_EQ(Scenes::ActiveName(), "Game");
    EXPECT_FALSE(Data::UiManager->IsOpen(WindowType::SpinWheel));
    EXPECT_TRUE(CanPress("nextButton"));
}
} // namespace Zelmor::Glinterra
