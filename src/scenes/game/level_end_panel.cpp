#include "scenes/game/level_end_panel.h"

#include "engine/motion/animator.h"
#include "game/controller/game_manager.h"
#include "game/hud/ui_manager.h"
#include "game/sound/button_click.h"
#include "game/state/data.h"
#include "scenes/game/cross_promo_banner.h"
#include "scenes/kit/kit.h"

namespace Zelmor::Glinterra
{
namespace
{
constexpr Vec2 GAUGE_SIZE{400, 216};
/// From the gauge's bottom edge to the needle's hub.
constexpr float HUB_HEIGHT = 16;
constexpr Vec2 NEEDLE_SIZE{48, 200};
/// The hub in the needle's picture, as a fraction from its bottom left.
constexpr Vec2 NEEDLE_PIVOT{0.5f, 24.0f / 200};
constexpr float NEEDLE_REST = 55;
/// The needle swings between these, in degrees counter-clockwise from straight up, and back.
constexpr float NEEDLE_LEFT = 86;
constexpr float NEEDLE_RIGHT = -86;
constexpr float NEEDLE_SWING = 0.9f;
constexpr Vec2 METER_SIZE{400, 46};
constexpr float TAP_TO_STOP_HEIGHT = 52;

void BuildStarMeter(Object& body, const LevelParts& level)
{
    WinningLoosingPanel& panel = level.ui.winningLoosingPanel;
    Object& row = kit::Row(body, 12);
    Object& star = kit::Art(row, Icon::Star, 76).Owner();
    level.controller.starAnim =
        star.Add<Animator>().SetIdle({.tracks = {{Channel::Scale, {{0, 1}, {0.1f, 1.18f}, {0.2f, 1}}}}, .loop = true});
    level.controller.starAnim->SetEnabled(false);

    auto [slider, fill] = kit::ProgressBar(row, METER_SIZE);
    slider.SetRange(0, static_cast<float>(Data::ConstStrings::MAX_STAR_REWARD));
    panel.starProgress = slider;
    panel.collectedStarTxt = kit::Text(slider.Owner(), "", TextRole::Small);
    level.controller.starProgressBar = slider.Owner();
    kit::Art(row, Icon::Gift, 80);
}

void BuildGauge(Object& body, const LevelParts& level)
{
    Zelmor_GameManager& controller = level.controller;
    kit::Text(body, LocalizationKey::levelend_doublereward, TextRole::Heading);

    Object& gauge = kit::Box(body, GAUGE_SIZE);
    kit::Art(gauge, Picture("ui/gauge"), GAUGE_SIZE);
    Object& needle = kit::Art(gauge, Picture("ui/needle"), NEEDLE_SIZE).Owner();
    // Pinned first: pinning moves the pivot to the pinned point.
    needle.Pin(Anchor::BOTTOM, {0, HUB_HEIGHT}).SetPivot(NEEDLE_PIVOT).SetRotation(NEEDLE_REST);
    auto& swing = needle.Add<Animator>().SetIdle({.tracks = {{Channel::Rotation,
                                                              {{0, NEEDLE_REST},
                                                               {NEEDLE_SWING * 0.4f, NEEDLE_RIGHT},
                                                               {NEEDLE_SWING * 1.4f, NEEDLE_LEFT},
                                                               {NEEDLE_SWING * 2, NEEDLE_REST}}}},
                                                  .loop = true});
    swing.SetEnabled(false);
    controller.gemMeterCursorAnim = swing;

    ::Button& stop = kit::TapArea(gauge);
    stop.SetInteractable(false);
    stop.clicked.Subscribe(controller, &Zelmor_GameManager::OnGetGemMultiplier);
    // Not on the interface's source, which the stop silences to end the counter's ticking.
    stop.Owner().Get<Zelmor_ButtonClick>().onClickSoundFuncName = "PlayStarsGoingUp";
    controller.cursorCicleBtn = stop;

    // Its room is kept while it is hidden, so that the card doesn't jump when it comes and goes.
    Object& room = kit::Box(body, {GAUGE_SIZE.x + 140, TAP_TO_STOP_HEIGHT});
    Label& tapToStop = kit::Text(room, LocalizationKey::levelend_taptostop, TextRole::Heading);
    kit::Pulse(tapToStop.Owner());
    controller.tapToStopObj = tapToStop.Owner().SetActive(false);
    level.ui.winningLoosingPanel.cursorPanel = gauge;
}

void BuildRewards(Object& body, const LevelParts& level)
{
    Object& row = kit::Row(body, 16);
    auto [pill, icon, value] = kit::Counter(row, Icon::Gem, 236, Tone::Cream);
    level.ui.winningLoosingPanel.collectedGemtTxt = value;
    // The pill beside it already shows the gem, so the caption keeps that room and stays on one line.
    ::Button& more = kit::AdButton(row, LocalizationKey::levelend_getmore, {}, {320, kit::MEDIUM_BUTTON.y});
    more.Owner().SetName("moreGemsBtn");
    more.SetInteractable(false);
    level.controller.moreGemsBtn = more;
}

/// Hidden until the meter has counted; its animator brings it in.
Animator& BringIn(::Button& button)
{
    button.Owner().SetActive(false);
    return button.Owner().Add<Animator>().AddClip("Next",
                                                  {.tracks = {{Channel::Scale, {{0, 0}, {0.35f, 1, Ease::OutBack}}}}});
}

void BuildButtons(Object& body, const LevelParts& level, Object& panel)
{
    Zelmor_GameManager& controller = level.controller;
    // The room is kept from the start, so that the card stays where it is when the buttons come.
    Object& room = kit::Box(kit::Footer(body), {kit::CONTENT_WIDTH, kit::LARGE_BUTTON.y});
    Object& row = kit::Row(room, 28);
    ::Button& home = kit::IconButton(row, Icon::Home, Tone::Neutral);
    home.Owner().SetName("homeButton");
    home.clicked.Subscribe(controller, &Zelmor_GameManager::OnYesToMainLevelEnd);
    controller.homeButton = home;
    controller.homeBtnAnim = BringIn(home);

    ::Button& next = kit::Button(row, LocalizationKey::levelend_continue, Tone::Primary, {.size = kit::LARGE_BUTTON});
    next.Owner().SetName("nextButton");
    next.clicked.Subscribe(controller, [&controller] { controller.NextLevel(Data::ConstStrings::GAME_SCENE); });
    controller.nextButton = next;
    controller.nextBtnAnim = BringIn(next);

    Object& hard = kit::Tag(*panel.FindChild("board"), LocalizationKey::word_hard).object;
    hard.SetFloating(true).Pin(Anchor::TOP_RIGHT, {-20, 40});
    hard.SetActive(false);
    level.ui.winningLoosingPanel.hardGameUI = hard;
}
} // namespace

void BuildLevelEndPanel(Object& root, const LevelParts& level)
{
    WinningLoosingPanel& panel = level.ui.winningLoosingPanel;
    auto [winPanel, body] =
        kit::Dialog(root, "LevelEnd", LocalizationKey::title_complete, {.order = kit::Order::WINDOW});
    panel.winPanel = winPanel;
    panel.levelCompletedPanel = *winPanel.FindChild("board");

    Object& crest = kit::Crest(body);
    Object& stars = kit::Row(crest, -16);
    for (const float size : {110.0f, 150.0f, 110.0f})
        kit::Art(stars, Icon::Star, size);

    BuildStarMeter(body, level);
    BuildGauge(body, level);
    BuildRewards(body, level);
    panel.crossPromo = BuildCrossPromoBanner(body, kit::CONTENT_WIDTH - 80);
    BuildButtons(body, level, winPanel);

    Object& confetti = kit::Layer(root, "Confetti", kit::Order::WINDOW + 10);
    kit::Confetti(confetti);
    level.controller.confetti = confetti.SetActive(false);
}
} // namespace Zelmor::Glinterra
