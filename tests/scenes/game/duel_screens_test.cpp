/*
 * Checks the duel's screens for steady and fitting layout: the search line while its dots grow,
 * the buttons of the results while the rewarded offer comes and goes, and every window in every
 * language. Positions are measured in two ways. InkOf gives the place of a label's words on the
 * stage, and PlaceOf gives the point where a tap would hit a control. The duels run in real steps
 * of frames, so the tests wait for a window or button before they measure.
 */
#include "engine/ui/label.h"
#include "localisation/custom_system_language.h"
#include "localisation/localization_manager.h"
#include "online/duel/duel_loading_window.h"
#include "online/duel/duel_mode_manager.h"
#include "online/duel/duel_top_panel.h"
#include "support/level_test.h"

#include <gmock/gmock.h>

#include <cmath>

namespace Zelmor::Glinterra
{
namespace
{
/// A first duel on the narrowest screen, as a player with a long name.
class DuelScreens : public LevelTest
{
protected:
    // With the default of 1 the instruction pages come up, which the language test leafs through.
    // The results test passes 0 and waits straight for the DuelTop window.
    void StartDuel(int firstTime = 1)
    {
        StartLevel(20, {.preferences = {{"Duel", 1},
                                        {"DuelFirstTime", firstTime},
                                        {"NickName", "Wolfgang Amadeus"},
                                        {"SelectedAvatar", 3}},
                        .size = {540, 1260}});
    }

    /// The window pixel at the control's centre, or none when a tap would miss it.
    static std::optional<std::pair<long, long>> PlaceOf(std::string_view name)
    {
        const auto control = playtest::FindControl(name);
        if (!control)
            return std::nullopt;
        // Whole pixels can be compared for equality, where a float might differ by a trace after
        // the window has been laid out again.
        return std::pair(std::lround(control->centre.x), std::lround(control->centre.y));
    }
};

/// Where the words that the label shows start, and how far their middle stands from the stage's, in stage units: the
/// stage's origin is its middle.
struct Ink
{
    float start;
    float offCentre;
};

// The bounds of the words are relative to the label's box, so the box's corner is added before the
// transform to the stage. Words from -100 to 120 give a start of -100 and an offCentre of 10,
// which is 10 units from the middle.
Ink InkOf(Label& label)
{
    const Object& object = label.Owner();
    const Rect box = object.LocalRect();
    const Rect words = label.Layout().bounds;
    const Transform toStage = object.GlobalTransform();
    const float start = toStage.Apply(box.min + words.min).x;
    const float end = toStage.Apply(box.min + words.max).x;
    return {start, (start + end) / 2};
}
} // namespace

TEST_F(DuelScreens, TheSearchLineIsCentredAndItsWordsStandStillAsTheDotsCome)
{
    struct Case
    {
        const char* locale;
        std::vector<std::string_view> dots;
    };
    // Japanese and Chinese grow their own ellipsis, of two characters.
    for (const auto& [locale, steps] : std::initializer_list<Case>{{"en_US", {".", "..", "..."}},
                                                                   {"de_DE", {".", "..", "..."}},
                                                                   {"ru_RU", {".", "..", "..."}},
                                                                   {"ja_JP", {"…", "……"}},
                                                                   {"zh_TW", {"…", "……"}}})
    {
        StartLevel(20, {.preferences = {{"Duel", 1}, {"NickName", "Ana"}, {"SelectedAvatar", 3}}, .locale = locale});
        // The window may still be inactive right after the start, and a plain search would miss
        // it.
        Label& line = *Scenes::Root().FindFirst<DuelLoadingWindow>(Search::InactiveToo)->findGameText;
        ASSERT_TRUE(WaitUntil([&line] { return !line.Text().empty(); }, 1)) << locale;
        // The start of the first text seen is the measure for all later steps. Were the line
        // centred anew with each dot, its start would move left.
        const float start = InkOf(line).start;
        for (const std::string_view dots : steps)
        {
            // A longer row of dots also ends with a shorter one, so "." is met by any step, while
            // "..." needs the full row.
            ASSERT_TRUE(WaitUntil([&line, dots] { return line.Text().ends_with(dots); }, 1)) << locale;
            RunFrames(1);
            EXPECT_NEAR(InkOf(line).start, start, 1) << line.Text();
        }
        // Checked after the last step, as the line is centred with all its dots in place. With
        // fewer dots its words stand left of the middle.
        EXPECT_NEAR(InkOf(line).offCentre, 0, 4) << line.Text();
    }
}

TEST_F(DuelScreens, TheResultsButtonsStayPutWhileTheOfferComesAndGoes)
{
    StartDuel(0);
    ASSERT_TRUE(WaitUntil([] { return Data::UiManager->IsOpen(WindowType::DuelTop); }, 7));
    DuelModeManager::Instance()->CheckIfLevelCleared(true);
    // The condition also acts: it closes an ad whenever one covers the results, and holds once
    // both the next button and the offer can be pressed.
    ASSERT_TRUE(WaitUntil(
        [] {
            if (CanPress("adCloseButton"))
                Press("adCloseButton");
            return CanPress("duelNextButton") && CanPress("rewardedButton");
        },
        15));
    const auto home = PlaceOf("duelHomeButton");
    const auto next = PlaceOf("duelNextButton");

    // Asked for, the offer goes; the gift cards close the window and open it again.
    Press("rewardedButton");
    // The ad needs time before its close button can be pressed.
    playtest::Wait(6);
    Press("adCloseButton");
    ASSERT_TRUE(WaitUntil([] { return !CanPress("adCloseButton"); }, 2));
    EXPECT_FALSE(CanPress("rewardedButton"));
    EXPECT_EQ(PlaceOf("duelHomeButton"), home);
    EXPECT_EQ(PlaceOf("duelNextButton"), next);

    // Opening the window again may lay it out afresh, so the places are compared a second time.
    Data::UiManager->CloseWindow(WindowType::DuelLevelEnd);
    Data::UiManager->OpenWindow(WindowType::DuelLevelEnd);
    playtest::Wait(0.5f);
    EXPECT_EQ(PlaceOf("duelHomeButton"), home);
    EXPECT_EQ(PlaceOf("duelNextButton"), next);
}

TEST_F(DuelScreens, EveryDuelWindowFitsInEveryLanguage)
{
    for (const SupportedLanguage& language : SupportedLanguages())
    {
        // The search takes its text when it starts, so the language is chosen and the duel started again.
        StartDuel();
        LocalizationManager::GetLocalizationInfoAsset().SetMenuLanguage(language.language);
        StartDuel();
        playtest::Wait(2);
        EXPECT_THAT(Overflows(), testing::IsEmpty()) << "search in " << language.column;

        ASSERT_TRUE(WaitUntil([] { return CanPress("instructionNextButton"); }, 6));
        // The button itself ends the loop when it can't be pressed any more, so the number of
        // pages isn't fixed here. The page number serves only the message.
        for (int page = 0; CanPress("instructionNextButton"); ++page)
        {
            EXPECT_THAT(Overflows(), testing::IsEmpty()) << "page " << page << " in " << language.column;
            Press("instructionNextButton");
            playtest::Wait(0.3f);
        }

        DuelModeManager& duel = *DuelModeManager::Instance();
        for (const DuelMatchResult result :
             {DuelMatchResult::UserWin, DuelMatchResult::Draw, DuelMatchResult::OpponentWin})
        {
            // The result is set before the window opens, and the window is closed after each one,
            // so all three outcomes go through a fresh opening.
            duel.SetMatchResult(result);
            Data::UiManager->OpenWindow(WindowType::DuelLevelEnd);
            playtest::Wait(4);
            EXPECT_THAT(Overflows(), testing::IsEmpty()) << NameOf(result) << " in " << language.column;
            Data::UiManager->CloseWindow(WindowType::DuelLevelEnd);
        }
    }
}
} // namespace Zelmor::Glinterra
