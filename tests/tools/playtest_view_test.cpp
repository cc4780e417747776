// What playtest tells of a level while something holds it: it says what a tap would do.
#include "support/level_test.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Zelmor::Glinterra
{
namespace
{
using Json = nlohmann::json;

class PlaytestView : public LevelTest
{
protected:
    Json Reply(std::string_view command) const { return Json::parse(driver->Execute(command)); }
    bool BoardAcceptsTaps() const { return Reply("state")["board"]["accepts_taps"].get<bool>(); }

    /// The controls on screen, each with whether a tap would reach it.
    std::map<std::string, bool> Controls() const
    {
        std::map<std::string, bool> controls;
        const Json reply = Reply("widgets");
        for (const Json& widget : reply["widgets"])
            if (widget["kind"] != "label")
                controls[widget["name"].get<std::string>()] = widget["reachable"].get<bool>();
        return controls;
    }
};

TEST_F(PlaytestView, TheBoardTakesNoTapUnderTheReminderQuestion)
{
    // The question follows the first hint.
    StartLevel(3, {.preferences = {{"HintInit", 1}}});
    playtest::Wait(1);
    Press("hintButton");
    playtest::Wait(1);
    ASSERT_TRUE(CanPress("notificationAllowButton"));

    // A system screen, not one of the level's popups.
    EXPECT_EQ(Reply("state")["popup"], "None");
    EXPECT_FALSE(BoardAcceptsTaps());
    Tap(TileAt({1, 1}));
    EXPECT_FALSE(TileAt({1, 1}).IsSelected()) << "the question took the tap";

    Press("notificationRefuseButton");
    playtest::Wait(0.5f);
    EXPECT_TRUE(BoardAcceptsTaps());
}

TEST_F(PlaytestView, TheBoardTakesNoTapUnderABoosterIntroduction)
{
    // Three boosters are new, and the rate-us popup comes first; closing it leaves the introductions standing.
    StartLevel(8,
               {.preferences = {
                    {"ShuffleInit", 1}, {"HintInit", 1}, {"BombInit", 1}, {"ShowRateUs", 1}, {"rate_us_show_1", 8}}});
    playtest::Wait(1);
    Press("reviewCloseButton");
    playtest::Wait(0.5f);
    ASSERT_TRUE(CanPress("shuffleButton"));

    EXPECT_FALSE(BoardAcceptsTaps());
    Tap(TileAt({1, 1}));
    EXPECT_FALSE(TileAt({1, 1}).IsSelected()) << "the dimmer took the tap";

    for (const char* booster : {"shuffleButton", "hintButton", "bombButton"})
    {
        SCOPED_TRACE(booster);
        Press(booster);
        EXPECT_FALSE(BoardAcceptsTaps());
    }
    EXPECT_TRUE(WaitUntil([this] { return BoardAcceptsTaps(); }, 5)) << "the last introduction let the board go";
}

TEST_F(PlaytestView, TheLevelsButtonsAreOutOfReachOnceItsEndHasBegun)
{
    StartBoard({"AABB"}, {.preferences = {{"CurrentLevel;", 7}}});
    playtest::Wait(1);
    TapPair({1, 1}, {2, 1});
    TapPair({3, 1}, {4, 1});
    playtest::Wait(1.5f);
    Press("adCloseButton");
    RunFrames(2);

    // Before the end's window comes, the pause button and the boosters still show, but turn every tap away. The gem
    // counter still opens its popup.
    const auto controls = Controls();
    ASSERT_TRUE(controls.contains("pauseButton"));
    for (const auto& [name, reachable] : controls)
        EXPECT_EQ(reachable, name == "gemCounter") << name;

    const auto widgets = playtest::ListWidgets();
    Tap(std::ranges::find(widgets, "pauseButton", &playtest::WidgetInfo::name)->centre);
    RunFrames(2);
    EXPECT_FALSE(CanPress("resumeButton")) << "and so does the game";
}
} // namespace
} // namespace Zelmor::Glinterra
