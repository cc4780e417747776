/*
 * Starts real levels and looks at what reaches the scene: the tiles dealt, the chosen tile set,
 * the place of the board between the panels and the pictures held in memory. Stored preferences, a
 * seed or a substituted file set up each case, and the game then runs for some frames before it is
 * examined. The current level and the tile set of each level live in the store, so several tests
 * start or load more than once to see what carries over.
 */
#include "game/level/level_generator.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "game/art/tile_art.h"
#include "support/level_test.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace Zelmor::Glinterra
{
using LevelGenerator = LevelTest;

TEST_F(LevelGenerator, ABrokenFileIsReportedAndLeadsToTheMenuWithTheWayOnPastIt)
{
    // The text gives a size of 2x2 but no tiles, which the parser rejects because the data doesn't
    // fill the board.
    Zelmor_LevelGenerator::Substitute = {"broken.json", R"({"_size":{"_x":2,"_y":2}})"};
    StartLevel(2);
    EXPECT_EQ(Scenes::ActiveName(), "Main");
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::ContainsRegex("broken.json.*don't fill")));
    // The failed level 2 is passed over, so the menu's next start tries level 3 instead of meeting
    // the same file again.
    EXPECT_EQ(Data::CurrentLevel(), 3);
    // The substitute has to go before the scene loads, or level 3 would be built from the broken
    // text too.
    Zelmor_LevelGenerator::Substitute.reset();
    Scenes::Load("Game");
    RunFrames(2);
    EXPECT_EQ(Scenes::ActiveName(), "Game");
    EXPECT_EQ(playtest::BoardFault(), "");
}

TEST_F(LevelGenerator, ALevelBeyondTheListBecomesLevelOne)
{
    // The main list has 540 levels, so 541 is the first number without a file.
    StartLevel(541);
    EXPECT_EQ(Data::CurrentLevel(), 1);
    EXPECT_EQ(playtest::TilesLeft(), 20);
}

TEST_F(LevelGenerator, AsksForAShuffleWhenTheBoardStartsWithoutAPair)
{
    // On a full 2x2 board both pairs lie diagonally. The way round through the outer ring takes
    // three bends, one more than a route may have.
    StartBoard({"AB BA"});
    Scenes::Load("Game");
    RunFrames(1);
    int requests = 0;
    // The subscription is made after the first frame, so the one request counted here comes in the
    // second.
    Board().ShuffleNeeded.Subscribe([&] { ++requests; });
    RunFrames(1);
    EXPECT_EQ(requests, 1);
    // The subscriber refers to the local counter, so the game is ended while that still exists.
    Quit();
}

TEST_F(LevelGenerator, DealsEachDuelAnew)
{
    // Two equal deals would leave one entry in this set, so its final size of 2 proves that the
    // seeds gave different boards.
    std::set<std::string> boards;
    for (const std::uint64_t seed : {1, 2})
    {
        StartLevel(20, {.preferences = {{"Duel", 1}}, .seed = seed});
        EXPECT_EQ(playtest::TilesLeft(), 60);
        EXPECT_EQ(playtest::BoardFault(), "");
        EXPECT_TRUE(Data::NoTimer);
        boards.insert(Rows());
    }
    EXPECT_EQ(boards.size(), 2U);
}

TEST_F(LevelGenerator, ChoosesATileSetAndKeepsItForTheLevel)
{
    const auto showsSet = [](const std::string& name) {
        const Zelmor_Tile& tile = TileAt({1, 1});
        // Tile numbers start at 1 and sprite indices at 0. The comparison by picture tells the
        // sets apart only through the tile in the top left cell.
        return tile.pictureImage->GetPicture() == Data::LevelGenerator->GetTileSprite(name, tile.Number() - 1);
    };
    StartLevel(2, {.preferences = {{"makeup", "makeup"}}});
    EXPECT_TRUE(showsSet("makeup"));

    // With every set switched off, the level keeps its own, and the next one takes one of the defaults.
    Launch launch;
    // A set that is switched on stores its own name under its key, and an empty text switches it
    // off.
    for (const std::string_view name : Data::TileSetList())
        launch.preferences.emplace(name, "");
    StartLevel(2, launch);
    EXPECT_TRUE(showsSet("makeup"));
    StartLevel(3, launch);
    // The key begins with the level number, so the choice for level 3 is kept apart from that for
    // level 2. It must be a default and also the set on show.
    EXPECT_THAT(Data::DefaultTileSets(), testing::Contains(Stored().GetString("3CurrentTileSkin")));
    EXPECT_TRUE(showsSet(Stored().GetString("3CurrentTileSkin")));
}

TEST_F(LevelGenerator, KeepsEveryBoardAndItsRingBetweenThePanels)
{
    for (const Vec2 screen : {Vec2{720, 1280}, Vec2{540, 1260}, Vec2{768, 1024}})
    {
        for (const int level : {2, 14, 29, 52})
        {
            StartLevel(level, {.size = screen});
            const Object& hud = *Scenes::Root().FindChild("Hud");
            // The free room reaches from the top of the lower panel to the bottom of the upper
            // one. The y axis points up, which is why the ring's height is negated further down.
            const Rect room{hud.FindChild("BottomPanel")->GlobalBounds().At(Anchor::TOP_LEFT),
                            hud.FindChild("TopPanel")->GlobalBounds().At(Anchor::BOTTOM_RIGHT)};
            const Transform toStage = Board().boardParent->GlobalTransform();
            // The grid nodes include the ring around the board, so its first and last node are
            // opposite corners of everything a route can use.
            const Vec2 topLeft = toStage.Apply(Board().GridNodes().front().Position());
            const Vec2 bottomRight = toStage.Apply(Board().GridNodes().back().Position());
            EXPECT_TRUE(room.Contains(topLeft) && room.Contains(bottomRight)) << level;
            const Vec2 ring = bottomRight - topLeft;
            // One direction is enough, as the board keeps its shape: a ring of 560 by 950 in a
            // room of 700 by 1000 gives max(0.8, 0.95) and passes.
            EXPECT_GT(std::max(ring.x / room.Size().x, -ring.y / room.Size().y), 0.9f) << level;
        }
    }
}
TEST_F(LevelGenerator, HoldsThePicturesOfItsOwnSetAndBackgroundOnly)
{
    // The held pictures are read only after 200 frames with a draw list built in each, so what is
    // counted is the settled state and not that of the scene change.
    const auto heldPictures = [] {
        for (int frame = 0; frame < 200; ++frame)
        {
            RunFrames(1);
            Engine::Current().BuildDrawList();
        }
        return Engine::Current().rasters.Pictures();
    };
    const auto backgroundsIn = [](const std::vector<Picture>& pictures) {
        std::vector<std::string> names;
        // A picture counts as a background when one made from the backgrounds folder and its bare
        // name equals it.
        for (const Picture& picture : pictures)
            if (picture == Picture(fmt::format("backgrounds/{}", picture.Name())))
                names.emplace_back(picture.Name());
        return names;
    };
    const auto countOf = [](const std::vector<Picture>& pictures, const std::vector<Picture>& set) {
        return std::ranges::count_if(pictures,
                                     [&set](const Picture& picture) { return std::ranges::count(set, picture) > 0; });
    };
    const std::vector<Picture> makeup = LoadTileSet("makeup");
    const std::vector<Picture> fruits = LoadTileSet("fruits");

    StartLevel(2, {.preferences = {{"makeup", "makeup"}, {"2CurrentTileSkin", "makeup"}, {"BackgroundId", "bg3"}}});
    std::vector<Picture> held = heldPictures();
    EXPECT_GT(countOf(held, makeup), 5);
    EXPECT_THAT(backgroundsIn(held), testing::ElementsAre("bg3"));

    // The set and background are stored before the scene loads, so the level starts with them.
    Stored().SetString("3CurrentTileSkin", "fruits");
    Data::SetBackgroundId("bg7");
    Data::SetCurrentLevel(3);
    Scenes::Load("Game");
    held = heldPictures();
    EXPECT_GT(countOf(held, fruits), 5);
    // Pictures that both sets share may rightly stay, so only those found in makeup alone must be
    // gone.
    std::vector<Picture> onlyMakeup;
    std::ranges::copy_if(makeup, std::back_inserter(onlyMakeup),
                         [&](const Picture& picture) { return std::ranges::count(fruits, picture) == 0; });
    EXPECT_EQ(countOf(held, onlyMakeup), 0);
    EXPECT_THAT(backgroundsIn(held), testing::ElementsAre("bg7"));
}
} // namespace Zelmor::Glinterra
