/*
 * Follows the banner at a level's end from download to tap, with a local server in place of the
 * real one. The server hands out a list with one game and its clip; once the clip is stored, the
 * board is cleared and the banner must play it and lead to the game's store page. A second test
 * starts without a server address and expects no banner.
 */
#include "engine/backend/window.h"
#include "engine/engine.h"
#include "engine/ui/control.h"
#include "platform/journal.h"
#include "platform/video/video_player.h"
#include "services/cross_promo/cross_promo_controller.h"
#include "services/cross_promo/cross_promo_script.h"
#include "support/environment_variable.h"
#include "support/level_test.h"
#include "support/loopback_listener.h"
#include "support/network_wait.h"
#include "support/test_clip.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace Zelmor::Glinterra
{
namespace
{
using Exchange = LoopbackListener::Exchange;

class LevelEndBannerThreads : public LevelTest
{
protected:
    void ClearTheBoard()
    {
        // The two pairs are the whole "AABB" board, so these taps end the level. The home button
        // turning active shows that the end panel is there.
        TapPair({1, 1}, {2, 1});
        TapPair({3, 1}, {4, 1});
        WaitUntil([] { return Data::GameManager->homeButton->Owner().IsActive(); });
    }
};

TEST_F(LevelEndBannerThreads, ThePanelPlaysTheClipOfAnotherGame)
{
    const std::string made = dataFolder / "made.mp4";
    WriteTestClip(made);
    std::ifstream file(made, std::ios::binary);
    const std::string clip{std::istreambuf_iterator<char>(file), {}};
    // From here on the clip can reach the game only through the server, which holds its bytes in
    // memory.
    std::filesystem::remove(made);
    LoopbackListener server([clip](Exchange& exchange) {
        // The entry's name appears on the panel, its package id in the store link, and its file
        // name in both the video's URL and the stored path.
        if (exchange.request.url == "/cross/android/games_EN.txt")
            return exchange.Answer(200, "1\nTile Tide\ncom.example.tide\ntide.mp4\n");
        if (exchange.request.url == "/cross/video/tide.mp4")
            return exchange.Answer(200, clip);
        exchange.Answer(404);
    });

    Launch launch;
    launch.settings = R"({"cross_promo": {"https_url": ")" + server.Url("/") + R"("}})";
    StartBoard({"AABB"}, launch);
    const std::string stored = dataFolder / "cross_promo/tide.mp4";
    // Waits for the clip before the level ends, so the panel finds it on disk.
    ASSERT_TRUE(RunFramesUntil([&] { return std::filesystem::exists(stored); }));
    ClearTheBoard();

    const auto& banner = *CrossPromoScript::Instance();
    ASSERT_TRUE(RunFramesUntil([&] { return banner.videoPlayer->IsPlaying(); }));
    EXPECT_TRUE(Shows("Tile Tide"));
    EXPECT_TRUE(Shows("More games"));
    EXPECT_TRUE(Overflows().empty());

    // The clip moves on the panel.
    const EnvironmentVariable oneThread("LP_NUM_THREADS", "0");
    Window window({.kind = Window::Kind::OffScreen, .size = Vec2{720, 1280}});
    const Bitmap before = window.Capture(Engine::Current().BuildDrawList());
    RunFrames(18);
    const Bitmap after = window.Capture(Engine::Current().BuildDrawList());
    EXPECT_NE(before.pixels, after.pixels);
    if (const char* folder = std::getenv("GLINTERRA_SHOTS"))
    {
        before.SavePng(std::string(folder) + "/level_end_banner_0.png");
        after.SavePng(std::string(folder) + "/level_end_banner_1.png");
    }

    // Drops the calls recorded so far, which leaves the link check with the one from PLAY.
    platform::Journal::Take();
    Press("PLAY");
    EXPECT_THAT(TakeCalls("link"), testing::ElementsAre("market://details?id=com.example.tide"));
}

TEST_F(LevelEndBannerThreads, WithoutAServerThePanelHasNoBanner)
{
    StartBoard({"AABB"});
    ClearTheBoard();
    EXPECT_FALSE(Shows("More games"));
    EXPECT_FALSE(CrossPromoController::instance->Names());
}
} // namespace
} // namespace Zelmor::Glinterra
