/*
 * Builds the panels above and below the board and connects their live parts to the managers.
 * BuildHud makes both panels, then lets one helper per counter fill the top one on two lines, with
 * Place setting left, middle or right. The helpers store texts, icons and bars in the UI manager's
 * panels, and the gem's icon and flyer factory in the controller. The bottom panel stays empty
 * here and is returned for the boosters.
 */
#include "scenes/game/hud.h"

#include "engine/base/random.h"
#include "engine/motion/animator.h"
#include "game/board/star.h"
#include "game/controller/game_manager.h"
#include "game/hud/ui_manager.h"
#include "scenes/game/board_pieces.h"
#include "scenes/kit/kit.h"

namespace Zelmor::Glinterra
{
namespace
{
/// The middles of the two lines, from the top of the screen.
constexpr float FIRST_LINE = -56;
// The combo's box, 64 high, spans 110 to 174 on this line, within the top panel's 186.
constexpr float SECOND_LINE = -142;
constexpr float COUNTER_WIDTH = 190;
constexpr float FLYING_GEM_SIZE = 72;
constexpr float FLYING_GEM_SCATTER = 110;

/// Against the left edge, in the middle or against the right edge, as `anchor` says.
Object& Place(Object& object, Vec2 anchor, float line)
{
    // The factor turns the margin inwards: anchor.x 0 gives +MARGIN, 0.5 gives 0 and 1 gives
    // -MARGIN. The pivot is set after pinning, because pinning moves it; with y at 0.5, `line` is
    // the object's middle and not its top edge.
    return object.Pin(anchor, {kit::MARGIN * (1 - 2 * anchor.x), line}).SetPivot({anchor.x, 0.5f});
}

void BuildCaption(Object& top, LevelPanel& panel)
{
    TextStyle style = kit::StyleOf(TextRole::Title);
    style.size = 44;
    style.flow = TextFlow::Line;
    panel.levelTxt = kit::Text(top, "", style, {290, 76});
    Place(panel.levelTxt->Owner(), Anchor::TOP, FIRST_LINE);
}

Object& BuildGemCounter(Object& top, const LevelParts& level)
{
    auto [pill, icon, value] = kit::Counter(top, Icon::Gem, COUNTER_WIDTH);
    level.ui.gemTxt = value;
    level.controller.gemIconTransform = icon.Owner();
    // Makes one flying gem per call, at a random offset of up to 110 from its parent's origin so
    // that several don't lie on one spot. The lambda outlives this function, so it keeps a handle
    // to the icon by value.
    level.controller.gem = [target = Handle(icon.Owner())](Object& parent) -> Zelmor_Star& {
        Zelmor_Star& gem = BuildFlyer(parent, kit::PictureOf(Icon::Gem), FLYING_GEM_SIZE);
        gem.Owner().SetPosition(Random::Shared().InsideUnitCircle() * FLYING_GEM_SCATTER);
        gem.target = target;
        return gem;
    };
    return Place(pill, Anchor::TOP_RIGHT, FIRST_LINE);
}

void BuildStarCounter(Object& top, StarPanel& panel)
{
    auto [pill, icon, value] = kit::Counter(top, Icon::Star, COUNTER_WIDTH);
    Place(pill, Anchor::TOP_LEFT, SECOND_LINE);
    panel.starCounterTxt = value.SetText("0");
    panel.starIcon = icon.Owner();
    // The clip ends at scale 1, where it began, so repeated stars don't leave the icon enlarged.
    icon.Owner().Add<Animator>().AddClip("Collect",
                                         {.tracks = {{Channel::Scale, {{0, 1}, {0.06f, 1.25f}, {0.22f, 1}}}}});
}

void BuildTimer(Object& top, TimePanel& panel)
{
    constexpr Vec2 SIZE{260, 84};
    Object& chip = Place(kit::Box(top, SIZE), Anchor::TOP, SECOND_LINE);
    // Both scales are set before the chip is painted, and to the same value, so that it is drawn
    // for the size it rests at.
    kit::PaintChip(chip.SetScale(TimePanel::REST_SCALE).SetRasterScale(TimePanel::REST_SCALE));
    panel.timePanel = chip;
    // Larger than the chip, about 276 by 109 against 260 by 84, so the frost hangs over its edges.
    // As the chip's child it follows the chip's scale.
    panel.timeFreeze = kit::Art(chip, Picture("board/frost"), SIZE * Vec2{1.06f, 1.3f}).Owner();
    panel.timeFreeze->Pin(Anchor::TOP, {0, 2}).SetActive(false);

    kit::Art(chip, Icon::Clock, 62).Owner().Pin(Anchor::LEFT, {18, 2});
    TextStyle style = kit::StyleOn(Tone::Cream, 46);
    style.flow = TextFlow::Line;
    panel.timerTxt = kit::Text(chip, "", style);
    // The insets leave 260 - 78 - 20 = 162 for the time, to the right of the clock.
    panel.timerTxt->Owner().Stretch({.left = 78, .right = 20, .bottom = 4});
}

void BuildCombo(Object& top, ComboCounterPanel& panel)
{
    Object& box = Place(kit::Box(top, {220, 64}), Anchor::TOP_RIGHT, SECOND_LINE);
    auto [bar, fill] = kit::ProgressBar(box, {124, 30}, Tone::Danger, kit::Ground::Scenery);
    // The bar starts at 30 while the icon, 52 wide, starts at 0, so the icon covers the bar's left
    // end.
    bar.Owner().Pin(Anchor::LEFT, {30, 0});
    panel.comboCounter = fill;

    panel.comboIcon = kit::Art(box, Picture("board/combo"), 52);
    panel.comboIcon->Owner().Pin(Anchor::LEFT);
    // The order matters: the first colour is the icon's starting tint. Colours are appended, so
    // the list must be empty before this.
    for (const Tone tone : {Tone::Neutral, Tone::Primary, Tone::Reward, Tone::Danger, Tone::Booster})
        panel.comboColor.push_back(kit::PaletteOf(tone).top);
    panel.comboIcon->SetTint(panel.comboColor.front());

    TextStyle style = kit::StyleOf(TextRole::Prize);
    style.size = 38;
    style.flow = TextFlow::Line;
    panel.comboCounterTxt = kit::Text(box, "x0", style, {72, 64});
    panel.comboCounterTxt->Owner().SetAnchors(Anchor::RIGHT, Anchor::RIGHT).SetPosition({-32, 2});
}
} // namespace

HudParts BuildHud(Object& root, const LevelParts& level)
{
    Object& screen = kit::Screen(root, "Hud");
    Object& top = screen.AddChild("TopPanel").Pin(Anchor::TOP).StretchAcross().SetHeight(TOP_PANEL_HEIGHT);
    Object& bottom = screen.AddChild("BottomPanel").Pin(Anchor::BOTTOM).StretchAcross().SetHeight(BOTTOM_PANEL_HEIGHT);

    Button& pauseButton = kit::IconButton(top, Icon::Pause, Tone::Neutral, kit::SMALL_ICON_BUTTON);
    Place(pauseButton.Owner().SetName("pauseButton"), Anchor::TOP_LEFT, FIRST_LINE);
    BuildCaption(top, level.ui.levelPanel);
    Object& gemCounter = BuildGemCounter(top, level);

    BuildStarCounter(top, level.ui.starPanel);
    BuildTimer(top, level.ui.timePanel);
    BuildCombo(top, level.ui.comboCounterPanel.emplace());
    // Filled by position, as the struct declares its fields. Three of them are Object&, so a
    // swapped pair would still compile.
    return {top, bottom, pauseButton, gemCounter};
}
} // namespace Zelmor::Glinterra
