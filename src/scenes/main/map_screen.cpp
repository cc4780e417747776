/*
 * Sets up the vertically scrolled level map and the recipe for one of its pages. BuildLevelMap
 * loads the page data, finds the greatest number of buttons and of decorations on a page, and
 * gives BackgroundScroll a function that builds a page with that many of each through BuildPage. A
 * page comes out blank, without scenery, road points or level numbers; its parts are stored in
 * DynamicScrollBackground to be filled later. If loading fails, the error is logged and the set-up
 * goes on.
 */
#include "scenes/main/map_screen.h"

#include "engine/base/log.h"
#include "engine/graphics/line.h"
#include "engine/motion/skeleton_player.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "meta/map/background_scroll.h"
#include "meta/map/map_pages.h"
#include "meta/map/scroll_animation_manager.h"
#include "meta/menu/main.h"
#include "scenes/kit/kit.h"
#include "scenes/main/menu_parts.h"

#include <algorithm>

namespace Zelmor::Glinterra
{
namespace
{
constexpr float BUTTON_SIZE = 88;
constexpr float PIN_SIZE = 132;
constexpr float NUMBER_SIZE = 36;
constexpr float SCENERY_RASTER_SCALE = 0.75f;
/// The road, from its rim inwards.
constexpr Line::Stroke ROAD_RIM{84, Color::Hex(0xc99a5c)};
// The widths show as borders: (84 - 70) / 2 = 7 of the rim on either side, then (70 - 30) / 2 = 20
// of this colour beside the middle.
constexpr Line::Stroke ROAD{70, Color::Hex(0xf7e2b0)};
constexpr Line::Stroke ROAD_MIDDLE{30, Color::Hex(0xfff3d6)};

// The greatest count over the pages, or 0 when there are none. Pages with 12, 15 and 9 buttons
// give 15.
std::size_t MostOf(const std::vector<AnimatedBackgroundData>& pages, auto count)
{
    std::size_t most = 0;
    for (const AnimatedBackgroundData& page : pages)
        most = std::max(most, count(page));
    return most;
}

/// A round frame with a tail that points down at the button it stands over, and the level's number under the face.
void BuildPin(Object& page, DynamicScrollBackground& background)
{
    Image& holder = kit::Art(page, kit::Toned(Picture("ui/portrait"), kit::Tone::Cream), PIN_SIZE);
    // The pivot lies 0.2 * 132, about 26, below the frame, so a pin placed at a point stands above
    // it, with room for the tail.
    holder.Owner().SetName("AvatarHolder").SetPivot({0.5f, -0.2f});
    kit::Art(holder.Owner(), Picture("ui/tail_down"), {44, 28}).Owner().Pin(Anchor::BOTTOM, {0, -20}).MoveToBack();

    // Until the player chooses an avatar.
    Image& avatar = kit::Art(holder.Owner(), Icon::Person, PIN_SIZE * 0.66f);
    avatar.Owner().SetName("Avatar").SetPosition({0, PIN_SIZE * 0.04f});

    Object& hard = kit::Art(holder.Owner(), Icon::Flame, 48).Owner().SetName("HardPin");
    hard.Pin(Anchor::TOP_RIGHT, {6, 6});

    Label& level = kit::Text(holder.Owner(), "", kit::StyleOn(kit::Tone::Reward, NUMBER_SIZE));
    level.Owner().SetName("LevelText").SetSize({PIN_SIZE, 48}).Pin(Anchor::BOTTOM, {0, -36});

    background.avatarHolder = holder;
    background.avatar = avatar;
    background.hardPin = hard;
    background.avatarLevelText = level;
}

// The counts are those of the fullest page, so the result has enough buttons and players for the
// data of whichever page it is given.
DynamicScrollBackground& BuildPage(Object& parent, std::size_t buttons, std::size_t players)
{
    Object& page = parent.AddChild("Page").SetSize(MapPages::PAGE_SIZE);
    auto& background = page.Add<DynamicScrollBackground>();

    // Soft scenery, made a little smaller than it is shown: a fresh page's pixels come quicker, and go up in less time.
    Object& scenery = page.AddChild("BGImage").Stretch().SetRasterScale(SCENERY_RASTER_SCALE);
    background.backgroundImage = scenery.Add<Image>(Picture(), ImageMode::Stretch);
    background.backgroundImage->SetLoading(Loading::Background);

    // Cut at the page's edges, where the next page's road goes on without its rounded end.
    Line& road = page.AddChild("Path").Stretch().SetClipping(true).Add<Line>();
    road.strokes = {ROAD_RIM, ROAD, ROAD_MIDDLE};
    background.path = road;

    // Children added later lie over earlier ones: decorations over the road, buttons over both,
    // and the pin over everything.
    Object& decorations = page.AddChild("SpineAnimations");
    for (std::size_t k = 0; k < players; ++k)
    {
        auto& player = decorations.AddChild().Add<SkeletonPlayer>();
        player.SetLoading(Loading::Background);
        background.skeletonGraphics.emplace_back(player);
    }

    Object& levels = page.AddChild("LevelButtons");
    for (std::size_t j = 0; j < buttons; ++j)
    {
        Image& button = kit::Art(levels, {}, BUTTON_SIZE);
        Label& number = kit::Text(button.Owner(), "", kit::StyleOn(kit::Tone::Locked, NUMBER_SIZE));
        number.Owner().Stretch({.bottom = 8});
        // Button and number go in as a pair, so that one index gives both.
        background.levelButtons.emplace_back(button);
        background.levelTexts.emplace_back(number);
    }

    BuildPin(page, background);
    background.lockedLevel = kit::Toned(Picture("ui/disc"), kit::Tone::Locked);
    background.completedLevel = kit::Toned(Picture("ui/disc"), kit::Tone::Primary);
    background.currentLevel = kit::Toned(Picture("ui/disc"), kit::Tone::Reward);
    background.hardLevel = kit::Toned(Picture("ui/disc"), kit::Tone::Danger);
    return background;
}
} // namespace

void BuildLevelMap(const MenuParts& menu)
{
    menu.map.Add<ScrollAnimationManager>();

    Object& scroll = menu.map.AddChild("VerticalScroll").Stretch();
    auto& view = scroll.Add<dynamicscroll::DynamicScrollRect>();
    view.viewport = scroll.AddChild("Viewport").Stretch();
    view.content = view.viewport->AddChild("Content").Stretch();
    view.vertical = true;
    view.horizontal = false;
    view.movementType = MovementType::Elastic;

    auto& map = menu.map.Add<BackgroundScroll>();
    map.verticalScroll = view;
    try
    {
        // If this throws, the assignment does not happen, and the steps below work with the
        // backgrounds as they were.
        map.backgrounds = MapPages::Load();
    }
    catch (const std::exception& fault)
    {
        // Without its pages the home screen still plays.
        Log::Error("The level map has no pages: {}", fault.what());
    }
    map.SetStartLevels();

    const std::size_t buttons = MostOf(map.backgrounds, [](const auto& page) { return page.levelPositions.size(); });
    const std::size_t players = MostOf(
        map.backgrounds, [](const auto& page) { return page.loopAnimations.size() + page.playOnceAnimations.size(); });
    // Keeps the two counts by value, as it may be called after this function has returned.
    map.referenceObject = [buttons, players](Object& parent) -> DynamicScrollBackground& {
        return BuildPage(parent, buttons, players);
    };
    menu.main.backgroundScroll = map;
}
} // namespace Zelmor::Glinterra
