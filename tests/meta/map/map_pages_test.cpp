/*
 * Checks the data behind the level map: the shipped pages, the spacing of their level buttons, the
 * parsing of page records and the reading of positions placed by hand. Load and Parse both give
 * AnimatedBackgroundData records, with one entry in levelPositions for each level. LevelPositions
 * computes such entries along a winding road, and PositionSetter takes them from objects in a
 * scene instead.
 */
#include "meta/map/map_pages.h"

#include "engine/ui/image.h"
#include "meta/map/dynamic_scroll_background.h"
#include "meta/map/position_setter.h"
#include "support/engine_test.h"

#include <algorithm>
#include <numeric>

using namespace Zelmor::Glinterra;

namespace
{
class MapPagesTest : public EngineTest
{
};

// Rasterising at a tiny size is enough to find art that cannot be drawn. The text names the page
// or the bone at fault.
void ExpectDrawable(const Picture& picture, const std::string& what)
{
    EXPECT_NO_THROW(picture.Rasterise(8, 8)) << what;
}
} // namespace

TEST_F(MapPagesTest, ShippedPagesHoldOneRoundOfLevelsWithArtThatDraws)
{
    const std::vector<AnimatedBackgroundData> pages = MapPages::Load();
    ASSERT_GE(pages.size(), 3u);
    const int levels = std::accumulate(pages.begin(), pages.end(), 0, [](int sum, const AnimatedBackgroundData& page) {
        return sum + static_cast<int>(page.levelPositions.size());
    });
    // The map repeats its pages for each round, so their levels must add up to exactly one round.
    // A level added to one page has to be taken from another.
    EXPECT_EQ(levels, DynamicScrollBackground::TOTAL_LEVEL_COUNT);

    for (const AnimatedBackgroundData& page : pages)
    {
        ExpectDrawable(page.background, "page " + std::to_string(page.id));
        // Pointers to the two lists, so that neither is copied.
        for (const auto* decorations : {&page.loopAnimations, &page.playOnceAnimations})
            for (const AnimationData& decoration : *decorations)
                for (const Skeleton::Bone& bone : decoration.animationAsset->bones)
                    ExpectDrawable(bone.picture, decoration.name + " " + bone.name);
    }
}

TEST_F(MapPagesTest, LevelsLieEvenlyOnARoadThatMeetsTheNextPagesHeadOn)
{
    // Phase 0 sets off to the right and 0.5 to the left. Either way the road starts and ends near
    // x = 0, so the last button of one page lines up with the first of the next.
    for (const float phase : {0.0f, 0.5f})
    {
        const std::vector<Vec2> positions = MapPages::LevelPositions(10, phase);
        ASSERT_EQ(positions.size(), 10u);
        EXPECT_NEAR(positions.front().x, 0, 0.5f);
        EXPECT_NEAR(positions.back().x, 0, 0.5f);
        EXPECT_FLOAT_EQ(positions.front().y, MapPages::LOWEST_BUTTON);
        EXPECT_NEAR(positions.back().y, MapPages::HIGHEST_BUTTON, 0.5f);
        EXPECT_GT(positions[1].x * (phase == 0 ? 1 : -1), 0) << "the road sets off the wrong way";

        std::vector<float> gaps;
        for (std::size_t j = 1; j < positions.size(); ++j)
            gaps.push_back((positions[j] - positions[j - 1]).Length());
        // Straight across, where the road curves between them: shorter at the turns, but never crowded there.
        EXPECT_LT(std::ranges::max(gaps) / std::ranges::min(gaps), 1.6f) << phase;
        EXPECT_GT(std::ranges::min(gaps), 100) << "buttons crowd together";
    }
    // A single level has no gap to divide the road by, and must still get its position.
    EXPECT_EQ(MapPages::LevelPositions(1, 0).size(), 1u);
}

TEST_F(MapPagesTest, RefusesMalformedPages)
{
    // In order: text that breaks off, no levels, no picture, a position with one coordinate, and
    // an animation that the skeleton lacks.
    const char* const cases[] = {
        "{\"pages\": [",
        "{\"pages\": [{\"picture\": \"map/pages/beach\", \"levels\": 0}]}",
        "{\"pages\": [{\"levels\": 3}]}",
        "{\"pages\": [{\"picture\": \"map/pages/beach\", \"levels\": 3, \"loop\": [{\"skeleton\": \"map/palm\", "
        "\"position\": [1], \"animation\": \"sway\"}]}]}",
        "{\"pages\": [{\"picture\": \"map/pages/beach\", \"levels\": 3, \"once\": [{\"skeleton\": \"map/palm\", "
        "\"position\": [1, 2], \"animation\": \"dance\"}]}]}",
    };
    for (const char* json : cases)
        EXPECT_THROW(MapPages::Parse(json), std::invalid_argument) << json;
    // For an unknown skeleton the kind of exception is left open.
    EXPECT_ANY_THROW(
        MapPages::Parse("{\"pages\": [{\"picture\": \"map/pages/beach\", \"levels\": 3, \"loop\": "
                        "[{\"skeleton\": \"map/nothing\", \"position\": [0, 0], \"animation\": \"a\"}]}]}"));

    // A sound record, to show that Parse does not simply refuse everything. Its loop list is left
    // out and reads as empty.
    const auto pages = MapPages::Parse("{\"pages\": [{\"picture\": \"map/pages/beach\", \"levels\": 4, \"phase\": 0.5, "
                                       "\"once\": [{\"skeleton\": \"map/crab\", \"position\": [10, 20], "
                                       "\"animation\": \"scuttle\"}]}]}");
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].levelPositions.size(), 4u);
    ASSERT_EQ(pages[0].playOnceAnimations.size(), 1u);
    EXPECT_EQ(pages[0].playOnceAnimations[0].position, (Vec2{10, 20}));
    EXPECT_TRUE(pages[0].loopAnimations.empty());
}

TEST_F(MapPagesTest, PositionSetterReadsTheButtonsPlacedByHand)
{
    // Starts with a position that must be replaced, not kept in front of the new ones.
    AnimatedBackgroundData page{.levelPositions = {{9, 9}}};
    auto& setter = Make<PositionSetter>();
    Object& buttons = Root().AddChild("LevelButtons");
    const Vec2 places[] = {{-100, -200}, {40, 0}, {120, 300}};
    for (const Vec2 place : places)
    {
        buttons.AddChild().SetPosition(place).Add<Image>();
        // A child without an Image, which must not be read as a button. Otherwise (5, 5) would
        // appear among the positions.
        buttons.AddChild("Label").SetPosition({5, 5});
    }
    // The setter writes through this pointer, so the page has to outlive the call.
    setter.data = &page;
    setter.levelButtons = buttons;
    setter.SetPositions();
    EXPECT_EQ(page.levelPositions, (std::vector<Vec2>(std::begin(places), std::end(places))));
}
