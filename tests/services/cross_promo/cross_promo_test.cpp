/*
 * Drives the cross-promotion controller and its banner through a real HTTP stack against a
 * loopback server. The controller fetches a text list of games, reads names, store ids and clip
 * names from it, and stores the clips in the cross_promo folder, from where the banner plays them.
 * Most tests call Serve before Start, because the server member is null until then. Since a second
 * controller doesn't survive beside a living one, tests destroy the old one and run a frame before
 * the next can start.
 */
#include "services/cross_promo/cross_promo_controller.h"

#include "engine/backend/window.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "platform/device/desktop_device.h"
#include "platform/http/poco_http.h"
#include "platform/journal.h"
#include "platform/services.h"
#include "platform/video/video_player.h"
#include "scenes/game/cross_promo_banner.h"
#include "services/cross_promo/cross_promo_script.h"
#include "support/engine_test.h"
#include "support/environment_variable.h"
#include "support/loopback_listener.h"
#include "support/network_wait.h"
#include "support/test_clip.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace
{
using namespace Zelmor::Glinterra;
using Exchange = LoopbackListener::Exchange;
using testing::ElementsAre;
using testing::IsEmpty;
namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are, so a stored clip can be compared with the served one. A
// file that can't be opened reads as an empty string.
std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// Every file under the folder, by its path inside it.
std::vector<std::string> FilesUnder(const std::string& folder)
{
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            found.push_back(fs::relative(entry.path(), folder).string());
    // Directory iteration has no fixed order, and the tests compare the result element by element.
    std::ranges::sort(found);
    return found;
}

class CrossPromoThreads : public EngineTest
{
protected:
    CrossPromoThreads() { platform::Install<platform::Http, platform::PocoHttp>(); }

    /// The server answers these paths, and 404 to anything else.
    void Serve(std::map<std::string, std::string> files)
    {
        // The listener keeps its own copy of the files. A second call replaces the listener, so
        // the recorded requests start again from none.
        server = std::make_unique<LoopbackListener>([files = std::move(files)](Exchange& exchange) {
            const auto found = files.find(exchange.request.url);
            if (found == files.end())
                return exchange.Answer(404, "none");
            exchange.Answer(200, found->second);
        });
    }

    void UseLocale(const std::string& locale)
    {
        // This replaces the whole device, so the data folder has to be handed over again for clips
        // to land where ClipPath looks.
        platform::Install<platform::Device, platform::DesktopDevice>(
            platform::DesktopDevice::Options{.dataFolder = dataFolder.Path(),
                                             .locale = locale,
                                             .network = platform::DesktopDevice::Network::Online,
                                             .links = platform::DesktopDevice::Links::Record});
    }

    /// Starts a controller and waits until it has its list and its clips, or has given up.
    CrossPromoController& Start(CrossPromoController::Sources sources)
    {
        // The server may already have served an earlier controller, so progress is measured from
        // this count and not from zero.
        const std::size_t before = server->Requests().size();
        auto& controller = Make<CrossPromoController>(std::move(sources));
        RunFrames(1);
        // That no download is running doesn't show that the list was tried, so the names must be
        // there too, or two further requests must have arrived for a controller that got no list.
        const auto settled = [&] {
            return !controller.IsDownloading() && (controller.Names() || server->Requests().size() >= before + 2);
        };
        RunFramesUntil(settled);
        // The extra frames give a late or repeated request time to show up before a test counts
        // requests.
        RunFrames(30);
        return controller;
    }

    // The httpUrl stays empty, so a list that fails isn't asked for a second time. Serve must have
    // run, as the server is dereferenced here.
    CrossPromoController::Sources FromServer() const { return {.httpsUrl = server->Url("/"), .listName = "games"}; }

    std::vector<std::string> RequestedPaths() const
    {
        // The paths come in the order of the server's record, which lets tests check that the list
        // is asked for before its clips.
        std::vector<std::string> paths;
        for (const platform::HttpRequest& request : server->Requests())
            paths.push_back(request.url);
        return paths;
    }

    std::string ClipPath(const std::string& name) const { return dataFolder / ("cross_promo/" + name); }

    std::unique_ptr<LoopbackListener> server;
};

TEST_F(CrossPromoThreads, TheListFollowsTheSystemLanguage)
{
    // A list starts with the number of games, followed by three lines for each: the name, the
    // store id and the clip's file name.
    const std::string list = "1\nTile Tide\ncom.example.tide\ntide.mp4\n";
    // English and Turkish have lists of their own with a suffix, while German falls back to the
    // name without one.
    const std::map<std::string, std::string> lists{{"en_US", "/cross/android/games_EN.txt"},
                                                   {"tr_TR", "/cross/android/games_TR.txt"},
                                                   {"de_DE", "/cross/android/games.txt"}};
    for (const auto& [locale, path] : lists)
    {
        SCOPED_TRACE(locale);
        UseLocale(locale);
        // Just the expected list is served, so a request for another language's list gets a 404
        // and leaves the names unset. The clip gets a 404 too, so nothing is stored and the next
        // round asks for it again.
        Serve({{path, list}});
        CrossPromoController& controller = Start(FromServer());
        ASSERT_TRUE(controller.Names());
        EXPECT_THAT(*controller.Names(), ElementsAre("Tile Tide"));
        EXPECT_THAT(RequestedPaths(), ElementsAre(path, "/cross/video/tide.mp4"));
        // The controller has to be gone before the next round makes one, and the frame after this
        // carries the destruction out.
        controller.Owner().Destroy();
        RunFrames(1);
    }
    // The button's text has its own set of languages: German has a text although it has no list,
    // and Hungarian falls back to English.
    EXPECT_EQ(CrossPromoScript::PlayText("de"), "SPIELEN");
    EXPECT_EQ(CrossPromoScript::PlayText("zh-Hant"), "開始");
    EXPECT_EQ(CrossPromoScript::PlayText("hu"), "PLAY");
}

TEST_F(CrossPromoThreads, AFailedListIsAskedOnceMoreOverPlainHttpOnlyWhereThatIsSet)
{
    LoopbackListener failing(500, "down");
    // Requests for clips go to the same listeners, so they are left out by their path.
    const auto listRequests = [](const LoopbackListener& listener) {
        return std::ranges::count_if(listener.Requests(), [](const platform::HttpRequest& request) {
            return request.url.starts_with("/cross/android/");
        });
    };
    Serve({{"/cross/android/games_EN.txt", "1\nTile Tide\ncom.example.tide\ntide.mp4\n"}});

    CrossPromoController& retried =
        Start({.httpsUrl = failing.Url("/"), .httpUrl = server->Url("/"), .listName = "games"});
    // One request to each address: the first try fails with 500, and the second goes to the plain
    // address.
    EXPECT_EQ(listRequests(failing), 1);
    EXPECT_EQ(listRequests(*server), 1);
    ASSERT_TRUE(retried.Names());
    EXPECT_THAT(*retried.Names(), ElementsAre("Tile Tide"));
    // The clip still comes over HTTPS, and fails there.
    EXPECT_THAT(*retried.VideoClipRemoteURL(), ElementsAre(failing.Url("/cross/video/tide.mp4")));
    EXPECT_TRUE(log.Has("the clip " + failing.Url("/cross/video/tide.mp4") + " can't be had"));
    retried.Owner().Destroy();
    RunFrames(1);

    CrossPromoController& alone =
        Make<CrossPromoController>(CrossPromoController::Sources{.httpsUrl = failing.Url("/"), .listName = "games"});
    // Start would not settle here, since it watches the other server, which gets no request from
    // this controller. The log is waited for instead, and its count runs over both controllers.
    RunFramesUntil([&] { return log.Count("the list of games can't be had") >= 2; });
    RunFrames(30);
    // Two is one request from each controller. The working server stays at one, because this
    // controller was given no plain address.
    EXPECT_EQ(listRequests(failing), 2);
    EXPECT_EQ(listRequests(*server), 1);
    EXPECT_FALSE(alone.Names());
    EXPECT_EQ(log.Count("the list of games can't be had"), 2);
}

TEST_F(CrossPromoThreads, ListsAreReadWholeEntryByEntry)
{
    Serve({});
    struct Case
    {
        const char* list;
        std::vector<std::string> names;
    };
    // The first case ends without a newline. The second mixes CRLF, lone CR and blank lines, and
    // still gives two games. In the third, three games are announced but B lacks its clip line, so
    // A alone remains. The fourth announces one, so B is ignored although it is complete. A count
    // that is zero, negative, not a number or too large for an integer gives no games, as does an
    // empty list.
    const Case cases[]{
        {"2\nA\na.id\na.mp4\nB\nb.id\nb.mp4", {"A", "B"}},
        {"\r\n2\r\n\r\nA\r\na.id\r\na.mp4\r\n\r\n\r\nB\rb.id\rb.mp4\r\n", {"A", "B"}},
        {"3\nA\na.id\na.mp4\nB\nb.id", {"A"}},
        {"1\nA\na.id\na.mp4\nB\nb.id\nb.mp4", {"A"}},
        {"0\nA\na.id\na.mp4", {}},
        {"-2\nA\na.id\na.mp4", {}},
        {"two\nA\na.id\na.mp4", {}},
        {"99999999999999999999\nA\na.id\na.mp4", {}},
        {"", {}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.list);
        auto& controller = Make<CrossPromoController>(CrossPromoController::Sources{.listName = "games"});
        RunFrames(1);
        // The text is handed over directly, so reading is tested without a download.
        controller.LoadAds(test.list);
        // A missing list and an empty one count as the same here.
        EXPECT_EQ(controller.Names().value_or(std::vector<std::string>{}), test.names);
        // With two or more games the index starts at 1, so the second game is shown first;
        // otherwise it starts at 0.
        EXPECT_EQ(controller.GetShowIndex(), test.names.size() > 1 ? 1 : 0);
        controller.Owner().Destroy();
        RunFrames(1);
    }
}

TEST_F(CrossPromoThreads, HostileListsWriteNothingOutsideTheClipFolder)
{
    const std::string outside = dataFolder / "outside";
    fs::create_directories(outside);
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is used.
    std::ofstream(outside + "/secret.ts") << "private";
    // Seen from the clip folder this is a path such as ../outside/x, which climbs out of it.
    const std::string escape = fs::relative(outside + "/x", dataFolder / "cross_promo").string();
    // A clip that is a playlist, naming an address and a file of the player's.
    const LoopbackListener elsewhere(200, "leaked");
    const std::string playlist = "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\n" + elsewhere.Url("/leak.ts") +
                                 "\n#EXTINF:1,\nfile://" + outside + "/secret.ts\n#EXT-X-ENDLIST\n";
    // The count is far above the six entries present, so reading has to end with the text. Four
    // clip names are refused: one climbs up, one is absolute, one starts with a dot and one names
    // a subfolder. The last two are plain file names, but their content is no playable video.
    Serve({{"/cross/android/games_EN.txt", "2000000000\nUp\nup.id\n" + escape + "\nRoot\nroot.id\n" + outside +
                                               "/y\nHidden\nh.id\n.hidden\nSlash\ns.id\nsub/z.mp4\n"
                                               "Good\ngood.id\ngood.mp4\nListed\nlisted.id\nlisted.m3u8\n"},
           {"/cross/video/good.mp4", "not a video at all"},
           {"/cross/video/listed.m3u8", playlist}});
    CrossPromoController& controller = Start(FromServer());

    ASSERT_TRUE(controller.Names());
    EXPECT_THAT(*controller.Names(), ElementsAre("Good", "Listed"));
    // The listing covers the whole data folder, so a file written beside the clip folder would
    // show up too.
    EXPECT_THAT(FilesUnder(dataFolder.Path()),
                ElementsAre("cross_promo/good.mp4", "cross_promo/listed.m3u8", "outside/secret.ts"));
    EXPECT_EQ(log.Count("is not a plain file name"), 4);

    // Neither clip plays: the banner keeps its name and shows no picture.
    Object& slot = BuildCrossPromoBanner(Root(), 580);
    auto& banner = slot.Get<CrossPromoScript>();
    // Two games start at index 1, so Listed comes before Good.
    for (const char* name : {"Listed", "Good"})
    {
        SCOPED_TRACE(name);
        slot.SetActive(true);
        // A clip fails some frames after activation, so the wait is for the player to report its
        // problem.
        RunFramesUntil([&] { return !banner.videoPlayer->Problem().empty(); });
        RunFrames(10);
        EXPECT_TRUE(banner.frame->IsActive());
        EXPECT_EQ(banner.nameText->Text(), name);
        EXPECT_FALSE(banner.videoPlayer->IsPrepared());
        // Hiding and showing the slot again is what moves the banner on to the next game.
        slot.SetActive(false);
        RunFrames(1);
    }
    EXPECT_EQ(log.Count("can't play"), 2);
    EXPECT_THAT(RequestedPaths(),
                ElementsAre("/cross/android/games_EN.txt", "/cross/video/good.mp4", "/cross/video/listed.m3u8"));
    // The playlist names this server, so an empty record shows that its address was not followed.
    EXPECT_THAT(elsewhere.Requests(), IsEmpty());
}

TEST_F(CrossPromoThreads, TheBannerTakesTheGamesInTurnAndPlaysTheirClipsOnALoop)
{
    const std::string made = dataFolder / "made.mp4";
    WriteTestClip(made);
    const std::string clip = ReadFile(made);
    // With the original removed, the clips found later can have come from the download alone.
    fs::remove(made);
    Serve({{"/cross/android/games_EN.txt",
            "2\nTile Tide\ncom.example.tide&x=1\ntide.mp4\nStar Steps\ncom.example.steps\nsteps.mp4\n"},
           {"/cross/video/tide.mp4", clip},
           {"/cross/video/steps.mp4", clip}});
    const Handle<CrossPromoController> earlier = Start(FromServer());
    EXPECT_EQ(ReadFile(ClipPath("tide.mp4")), clip);
    EXPECT_EQ(ReadFile(ClipPath("steps.mp4")), clip);

    // Only one controller lives at a time, and the next run fetches only the list: the clips are stored.
    const Handle<CrossPromoController> second = Make<CrossPromoController>(FromServer());
    // A handle turns false once its object is destroyed, which is how the second controller's end
    // is seen.
    RunFrames(2);
    EXPECT_FALSE(second);
    earlier->Owner().Destroy();
    RunFrames(1);
    const std::size_t requests = server->Requests().size();
    Start(FromServer());
    // The one further request is for the list, as both clips are already in the folder.
    EXPECT_EQ(server->Requests().size(), requests + 1);

    Object& slot = BuildCrossPromoBanner(Root(), 580);
    auto& banner = slot.Get<CrossPromoScript>();
    std::vector<std::string> shown;
    for (int turn = 0; turn < 3; ++turn)
    {
        slot.SetActive(true);
        RunFramesUntil([&] { return banner.videoPlayer->IsPlaying(); });
        shown.push_back(banner.nameText->Text());
        // The last turn leaves the banner showing, because the captures below need a playing clip.
        if (turn < 2)
            slot.SetActive(false);
        RunFrames(1);
    }
    // The turn starts at index 1, goes on to 0 and then comes back to 1.
    EXPECT_THAT(shown, ElementsAre("Star Steps", "Tile Tide", "Star Steps"));
    EXPECT_EQ(banner.buttonPlayText->Text(), "PLAY");

    // The clip moves, and comes back round to its first frame.
    // The software renderer draws on one thread, so that its own workers don't trouble the race checks.
    const EnvironmentVariable oneThread("LP_NUM_THREADS", "0");
    Window window({.kind = Window::Kind::OffScreen, .size = Vec2{720, 1280}});
    const Bitmap first = window.Capture(engine->BuildDrawList());
    int moved = 0;
    int cameBack = 0;
    // The 24 steps of 6 frames cover 144 frames. Each shot counts as either moved or back, so the
    // two bounds together allow between 2 and 6 shots that equal the first.
    for (int step = 1; step <= 24; ++step)
    {
        RunFrames(6);
        const Bitmap shot = window.Capture(engine->BuildDrawList());
        moved += shot.pixels != first.pixels;
        cameBack += shot.pixels == first.pixels;
        if (const char* folder = std::getenv("GLINTERRA_SHOTS"); folder && step % 4 == 0)
            shot.SavePng(std::string(folder) + "/cross_promo_" + std::to_string(step) + ".png");
    }
    EXPECT_GE(moved, 18);
    EXPECT_GE(cameBack, 2);
    EXPECT_TRUE(banner.videoPlayer->IsPlaying());

    // The store id can't add to the link's query.
    platform::Journal::Take();
    // Star Steps is still showing from the third turn, so its link comes first. Hiding and showing
    // the slot then brings up Tile Tide.
    banner.ButtonDownload();
    slot.SetActive(false);
    RunFrames(1);
    slot.SetActive(true);
    RunFrames(1);
    banner.ButtonDownload();
    std::vector<std::string> links;
    for (const platform::Journal::Call& call : platform::Journal::Take())
        if (call.service == "link")
            links.push_back(call.name);
    // In the second id & becomes %26 and = becomes %3D, so the whole text stays the value of id.
    EXPECT_THAT(links,
                ElementsAre("market://details?id=com.example.steps", "market://details?id=com.example.tide%26x%3D1"));
}
} // namespace
