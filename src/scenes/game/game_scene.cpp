/*
 * Assembles the game scene from its parts, passing the results of each step to the next. The level
 * comes first, because its managers and window parents are what the later builders fill in. The
 * HUD follows, since the boosters need its bottom panel, the pause panel its button and the gem
 * popup its counter.
 */
#include "scenes/game/game_scene.h"

#include "game/controller/game_manager.h"
#include "game/hud/pause_panel.h"
#include "game/hud/ui_manager.h"
#include "game/sound/button_click.h"
#include "meta/rewards/gift_panel.h"
#include "meta/rewards/unlock_item_window.h"
#include "scenes/game/booster_bar.h"
#include "scenes/game/duel_header.h"
#include "scenes/game/hud.h"
#include "scenes/game/level.h"
#include "scenes/game/level_end_panel.h"
#include "scenes/game/pause_panel.h"
#include "scenes/game/popups.h"
#include "scenes/game/special_tiles.h"
#include "scenes/kit/kit.h"
#include "scenes/rewards/reward_windows.h"

namespace Zelmor::Glinterra
{
void BuildGameScene(Object& root)
{
    // The board gets what the panels leave: 186 is taken at the top, and 122 plus the banner's
    // height at the bottom.
    const LevelParts level =
        BuildLevel(root, {.top = TOP_PANEL_HEIGHT, .bottom = kit::BANNER_HEIGHT + BOTTOM_PANEL_HEIGHT});
    const HudParts hud = BuildHud(root, level);
    BuildBoosterBar(root, hud.bottomPanel, level);
    BuildSpecialTileInfo(root, level.ui);
    PausePanel& pause = BuildPausePanel(root, level.ui);
    pause.OpenBy(hud.pauseButton);
    BuildDuel(root, level, hud, pause);

    kit::IconBadge(hud.gemCounter, Icon::Plus);
    ::Button& openGemPopup = kit::TapArea(hud.gemCounter);
    openGemPopup.Owner().SetName("gemCounter");
    // As the menu's wallet sounds.
    openGemPopup.Owner().Get<Zelmor_ButtonClick>().UISoundType = UISounds::CLICK_GEM;
    BuildLevelPopups(level, openGemPopup);
    BuildLevelEndPanel(root, level);

    // Over the level's end, the duel's result and the confetti.
    constexpr int PRIZE_ORDER = kit::Order::WINDOW + 30;
    // Built before the spin wheel, which takes a reference to it; the controller gets the same
    // window below.
    UnlockItemWindow& unlockItem = BuildUnlockItemWindow(*level.ui.popupWindowParent);
    BuildSpinWheel(*level.ui.windowParent, unlockItem, PRIZE_ORDER);
    level.controller.giftPanel = BuildGiftPanel(*level.ui.windowParent, PRIZE_ORDER);
    level.controller.unlockItemWindow = unlockItem;
}
} // namespace Zelmor::Glinterra
