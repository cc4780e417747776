/*
 * Builds the pause menu and the question asked before leaving a level, both under one stretched
 * PausePanel. The buttons are stored on that panel and get no click handlers here. The question's
 * board also goes to the UI manager, with a tween that slides it in from below.
 */
#include "scenes/game/pause_panel.h"

#include "engine/motion/curve_tween.h"
#include "game/hud/pause_panel.h"
#include "game/hud/ui_manager.h"
#include "scenes/kit/kit.h"

namespace Zelmor::Glinterra
{
namespace
{
constexpr float SLIDE_DISTANCE = 700;

void BuildChoices(PausePanel& pause)
{
    auto [panel, body] = kit::Dialog(pause.Owner(), "Paused", LocalizationKey::title_paused, {.ribbon = Tone::Neutral});
    pause.panel = panel;
    pause.resumeButton = kit::Button(body, LocalizationKey::levelend_continue, Tone::Primary,
                                     {.icon = Icon::Play, .size = kit::LARGE_BUTTON});
    // As wide as the resume button but lower, so the two lesser choices line up under it.
    const Vec2 size{kit::LARGE_BUTTON.x, kit::MEDIUM_BUTTON.y};
    pause.restartButton =
        kit::Button(body, LocalizationKey::word_retry, Tone::Neutral, {.icon = Icon::Retry, .size = size});
    pause.leaveButton =
        kit::Button(body, LocalizationKey::levelend_home, Tone::Neutral, {.icon = Icon::Home, .size = size});
}

void BuildLeaveQuestion(PausePanel& pause, Zelmor_UiManager& ui)
{
    // The dialog's own entrance is off because the tween below moves its board.
    auto [panel, body] =
        kit::Dialog(pause.Owner(), "Leave", LocalizationKey::title_leave, {.entrance = kit::Entrance::None});
    pause.leavePanel = panel;
    kit::Art(body, Icon::House, 150);
    pause.leaveNote = kit::Text(body, LocalizationKey::info_boardkept);
    Object& answers = kit::Row(body);
    pause.yesButton = kit::Button(answers, LocalizationKey::word_yes, Tone::Danger);
    pause.noButton = kit::Button(answers, LocalizationKey::word_no, Tone::Primary);

    ui.popupMessage = panel.FindChild("board");
    auto& slide = ui.popupMessage->Add<PositionTween>();
    // The end point keeps the height the dialog gave the board, so this must follow its layout.
    // With y at 40, the slide runs from -660 to 40, and OutBack carries it slightly past before it
    // settles.
    slide.to = {0, ui.popupMessage->Position().y};
    slide.from = slide.to - Vec3{0, SLIDE_DISTANCE};
    slide.curve = Ease::OutBack;
}
} // namespace

PausePanel& BuildPausePanel(Object& root, Zelmor_UiManager& ui)
{
    auto& pause = root.AddChild("PausePanel").Stretch().Add<PausePanel>();
    BuildChoices(pause);
    BuildLeaveQuestion(pause, ui);
    return pause;
}
} // namespace Zelmor::Glinterra
