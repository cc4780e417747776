#include "engine/backend/window.h"
#include "engine/engine.h"
#include "game/boosters/booster.h"
#include "support/level_test.h"

#include <fmt/core.h>

#include <algorithm>

namespace Zelmor::Glinterra
{
namespace
{
/// A level with naughty and frozen tiles, and a timer.
constexpr int NAUGHTY_AND_FROZEN_LEVEL = 38;
constexpr Vec2 SIZE{540, 960};

enum class Pixels
{
    Kept,
    Forgotten,
};

/// After every frame, what the window shows is held against the same list drawn whole.
class PartialFrames : public LevelTest, public testing::WithParamInterface<Pixels>
{
protected:
    ~PartialFrames() override { Quit(); }

    Launch OnTheWindow()
    {
        Launch launch;
        launch.scene = "Main";
        launch.size = SIZE;
        launch.window = &window;
        launch.preferences.emplace("CurrentLevel;", NAUGHTY_AND_FROZEN_LEVEL);
        // Without the duel's introduction, which would come up over the map.
        for (const char* seen : {"Duel", "DuelFirstTime", "ShowRateUs"})
            launch.preferences.emplace(seen, 0);
        return launch;
    }

    /// Checks every frame from now on.
    void Watch()
    {
        Engine::Current().frameEnded.Subscribe([this] { Check(); });
        drawnInPart = window.FramesDrawnInPart();
    }

    int FramesDrawnInPart() const { return window.FramesDrawnInPart() - drawnInPart; }

    Window window{{.kind = Window::Kind::OffScreen, .size = SIZE, .forgetsPixels = GetParam() == Pixels::Forgotten}};
    int checked = 0;
    int differing = 0;

private:
    void Check()
    {
        // The end of the frame may have destroyed what it drew: the window catches up first, as the next frame would.
        const DrawList& list = Engine::Current().BuildDrawList();
        window.Present(list);
        const Bitmap shown = window.Shown();
        const Bitmap whole = window.Capture(list);
        ++checked;
        if (shown.pixels == whole.pixels)
            return;
        if (++differing == 1)
        {
            const auto at = std::ranges::mismatch(shown.pixels, whole.pixels).in1 - shown.pixels.begin();
            ADD_FAILURE() << fmt::format("Frame {} differs from its whole redraw, first at {}, {}: {:08x} for {:08x}",
                                         checked, at % whole.width, at / whole.width,
                                         shown.pixels[static_cast<std::size_t>(at)],
                                         whole.pixels[static_cast<std::size_t>(at)]);
            if (const char* folder = std::getenv("GLINTERRA_SHOTS"))
            {
                shown.SavePng(std::string(folder) + "/partial_frame_shown.png");
                whole.SavePng(std::string(folder) + "/partial_frame_whole.png");
            }
        }
    }

    int drawnInPart = 0;
};

TEST_P(PartialFrames, OfTheMenuMatchWholeOnesWhileDecorationsMoveTheMapIsFlungAndAPopupOpens)
{
    Start(OnTheWindow());
    Watch();
    playtest::Wait(1.5f);
    playtest::Drag({270, 300}, {270, 700}, 0.1f);
    playtest::Wait(1);
    playtest::Drag({270, 700}, {270, 350}, 0.1f);
    playtest::Wait(1.5f);
    Press("settingsButton");
    playtest::Wait(1);
    playtest::PressBack();
    playtest::Wait(1);

    EXPECT_GT(checked, 300);
    EXPECT_EQ(differing, 0);
    // Most frames of the menu change only where something small moves.
    EXPECT_TRUE(!window.DrawsInPart() || FramesDrawnInPart() > checked / 2) << FramesDrawnInPart();
}

TEST_P(PartialFrames, OfALevelMatchWholeOnesAsTilesGoWiggleShineAndShuffle)
{
    StartLevel(NAUGHTY_AND_FROZEN_LEVEL, OnTheWindow());
    Watch();
    playtest::Wait(2);
    for (int move = 0; move < 3; ++move)
        EXPECT_TRUE(playtest::PlayMove());
    playtest::Wait(3);
    Zelmor_Booster::Instance()->Shuffle();
    playtest::Wait(2);

    EXPECT_GT(checked, 300);
    EXPECT_EQ(differing, 0);
    EXPECT_TRUE(!window.DrawsInPart() || FramesDrawnInPart() > checked / 4) << FramesDrawnInPart();
}

INSTANTIATE_TEST_SUITE_P(WindowPixels, PartialFrames, testing::Values(Pixels::Kept, Pixels::Forgotten),
                         [](const testing::TestParamInfo<Pixels>& info) {
                             return info.param == Pixels::Kept ? "Kept" : "Forgotten";
                         });
} // namespace
} // namespace Zelmor::Glinterra
