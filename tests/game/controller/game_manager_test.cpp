/*
 * Runs levels over time and checks what the level controller does besides matching: the clock and
 * its holds, the combo, the ad break, the start report, gems in flight, and the ways out of a
 * level. Time moves only as the tests run frames or wait, so limits can be checked closely from
 * both sides. State that lives outside the scene, such as time scale, combo and looping sound, is
 * read again after leaving.
 */
#include "engine/time/time.h"
#include "engine/ui/label.h"
#include "game/sound/sound_manager.h"
#include "services/ads/my_ad_manager.h"
#include "support/level_test.h"

#include <gmock/gmock.h>

namespace Zelmor::Glinterra
{
using LevelController = LevelTest;
using playtest::Wait;

TEST_F(LevelController, CountsDownAndPulsesEveryFiveOfTheLastThirtySeconds)
{
    StartBoard({.rows = "AABB", .seconds = 60});
    const TimePanel& panel = Data::UiManager->timePanel;
    EXPECT_EQ(panel.Text(), "00:59");

    std::set<std::string> pulsingAt;
    // Samples each frame, as a pulse is short. The set drops repeats, and the zero-padded texts
    // sort in order of time, which lets the result be compared as a list.
    while (Data::GameManager->CurrentTime() > 0)
    {
        RunFrames(1);
        if (panel.timePanel->Scale().x > 0.95f)
            pulsingAt.insert(panel.Text());
    }
    EXPECT_THAT(pulsingAt, testing::ElementsAre("00:05", "00:10", "00:15", "00:20", "00:25", "00:30"));
    EXPECT_EQ(panel.Text(), "00:00");
}

TEST_F(LevelController, TimeStandsStillUntilTheLastHoldEnds)
{
    StartBoard({"AABB"});
    const float time = Data::GameManager->CurrentTime();
    // Holds add up: releasing the dialog's must leave the clock standing for the other one.
    Hold freeze = Data::HoldTime();
    Hold dialog = Data::HoldTime();
    dialog.Release();
    Wait(1);
    EXPECT_EQ(Data::GameManager->CurrentTime(), time);
    freeze.Release();
    Wait(1);
    EXPECT_NEAR(Data::GameManager->CurrentTime(), time - 1, 0.01f);
}

TEST_F(LevelController, TheComboRisesToFiveAndLapsesEverSooner)
{
    // Zero seconds means a level without a time limit, which hides the panel.
    StartBoard({.rows = "AABB", .seconds = 0});
    EXPECT_FALSE(Data::UiManager->timePanel.timePanel->IsActive());
    // Pairs the matches made with the seconds the combo then lasts. Seven matches are past the
    // cap, so they count as 5 and last as long as three do.
    for (const auto& [matches, seconds] : {std::pair{1, 3.0f}, {2, 2.0f}, {3, 1.5f}, {7, 1.5f}})
    {
        for (int match = 0; match < matches; ++match)
        {
            RunFrames(4);
            Data::GameManager->SetComboCounter(1);
        }
        // Brackets the lapse: after one match the combo is still there at 2.95 seconds and gone at
        // 3.05.
        Wait(seconds - 0.05f);
        EXPECT_EQ(Data::CurrentCombo, std::min(matches, 5));
        Wait(0.1f);
        const Label& text = *Data::UiManager->comboCounterPanel->comboCounterTxt;
        EXPECT_EQ(text.Text(), "x0");
        EXPECT_EQ(text.Owner().Scale(), (Vec2{1, 1}));
    }
}

TEST_F(LevelController, BreaksOnceForAnAdInALongLevelWithManyTilesLeft)
{
    const std::string empty = " ...... ...... ...... ......";
    // Twenty tiles at 200 seconds bring the ad. Eighteen tiles, or the shorter 170 seconds, each
    // rule it out alone.
    const std::vector<std::tuple<std::string, int, int>> cases{
        {"AABBCC DDEEFF GGHHII JJ...." + empty, 200, 1},
        {"AABBCC DDEEFF GGHHII ......" + empty, 200, 0},
        {"AABBCC DDEEFF GGHHII JJ...." + empty, 170, 0},
    };
    for (const auto& [rows, seconds, expected] : cases)
    {
        StartBoard({.rows = rows, .seconds = seconds}, {.preferences = {{"CurrentLevel;", 7}}});
        // Leaves about 91 seconds on the clock, for instance 200 - 109, where no ad may have come
        // yet. The later wait goes down to about 11, so the break must fall between.
        Wait(static_cast<float>(seconds) - 91);
        const auto interstitials = [] {
            return std::ranges::count(platform::Journal::Take(), "interstitial", &platform::Journal::Call::call);
        };
        EXPECT_EQ(interstitials(), 0);
        Wait(80);
        EXPECT_EQ(interstitials(), expected) << rows << " " << seconds;
    }
}

TEST_F(LevelController, ReportsALevelsStartOnlyOnce)
{
    // The second start of the same level expects no report, so the record of the first has to
    // outlive the scene.
    for (const int expected : {1, 0})
    {
        StartLevel(7);
        Wait(1);
        EXPECT_EQ(std::ranges::count(TakeCalls("firebase"), "c_start_level_7"), expected);
    }
}

TEST_F(LevelController, FliesPendingGemsIntoTheWallet)
{
    // The wallet's 10, the pending 250 and the reward of 3 make 263.
    StartBoard({"AABB"}, {.preferences = {{"CollectedGem", 10}, {"CurrentCollectedGem", 250}}});
    MyAdManager::RewardUser(RewardType::GEMS);
    Wait(2.2f);
    EXPECT_EQ(Data::UiManager->gemTxt->Text(), "263");
    EXPECT_EQ(Data::CurrentCollectedGem(), 0);

    Data::SetCurrentCollectedGem(2);
    // Asking for 3 with 2 pending moves nothing, so the wallet stays at 263.
    Data::GameManager->GainGems(3);
    Wait(2.2f);
    EXPECT_EQ(Data::CollectedGem(), 263);
}

TEST_F(LevelController, TheBackKeyLeavesWithoutSavingAndNothingOfTheLevelLingers)
{
    StartBoard({"AABB"});
    TapPair({1, 1}, {2, 1});
    const Handle<Zelmor_SoundManager> sounds = Zelmor_SoundManager::Instance();
    sounds->PlayTileSoundLooped(GameSounds::BLOCKER_BOMB_COUNTDOWN_LOOP_1);
    // A stopped time scale would freeze the next scene too, so leaving has to set it back to 1.
    Time::SetScale(0);
    playtest::PressBack();
    EXPECT_EQ(Scenes::ActiveName(), "Main");
    EXPECT_FALSE(Stored().HasKey("SavedLevel"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Data::CurrentCombo, 0);
    EXPECT_FALSE(sounds->_tileSource->LoopingClip());
}

TEST_F(LevelController, ThePausePanelStopsPlayAndLeadsHomeWithTheBoardKept)
{
    StartBoard({"AABB"});
    Press("pauseButton");
    const float time = Data::GameManager->CurrentTime();
    Wait(2);
    EXPECT_EQ(Data::GameManager->CurrentTime(), time);
    EXPECT_TRUE(Data::FreezeTime());
    EXPECT_FALSE(Board().AcceptsTaps());

    playtest::PressBack();
    Wait(1);
    EXPECT_LT(Data::GameManager->CurrentTime(), time);
    EXPECT_TRUE(Board().AcceptsTaps());

    // Leaving through the panel stores the level, unlike the back key during play. The wait after
    // each press lets the next window arrive before its button is needed.
    for (const char* button : {"pauseButton", "leaveButton", "yesButton"})
    {
        Press(button);
        Wait(0.5f);
    }
    EXPECT_EQ(Scenes::ActiveName(), "Main");
    EXPECT_EQ(Stored().GetInt("SavedLevel"), 1);
}
} // namespace Zelmor::Glinterra
