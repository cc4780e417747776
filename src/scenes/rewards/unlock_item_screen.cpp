/*
 * Builds the popup that presents an unlocked item, with a skip and a use button. BuildShowcase
 * makes three alternative views, for an avatar, a tile set and a background, and leaves them
 * hidden for the window to choose from. The title starts empty and is handed over as unlockedText.
 */
#include "meta/rewards/unlock_item_window.h"
#include "scenes/kit/kit.h"
#include "scenes/rewards/reward_windows.h"

namespace Zelmor::Glinterra
{
namespace
{
constexpr float SHOWCASE_HEIGHT = 300;
constexpr float AVATAR_SIZE = 230;
constexpr float TILE_SIZE = 132;
constexpr Vec2 BACKGROUND_SIZE{300, 280};

// The views share one showcase, in front of the same rays. They are meant to be shown one at a
// time, as they occupy the same place.
void BuildShowcase(UnlockItemWindow& window, Object& body)
{
    Object& showcase = kit::Box(body, {kit::CONTENT_WIDTH - 100, SHOWCASE_HEIGHT});
    // The rays measure 300 * 1.5 = 450, so they reach beyond the showcase's height on purpose.
    kit::Rays(showcase, SHOWCASE_HEIGHT * 1.5f, kit::Colors::GOLD.WithAlpha(0.6f));

    Object& avatarView = showcase.AddChild("AvatarView");
    window.avatarView = avatarView;
    window.avatar = kit::Portrait(avatarView, AVATAR_SIZE, Tone::Reward);

    Object& tileSetView = kit::Row(showcase, 18);
    tileSetView.SetName("TileSetView");
    window.tileSetView = tileSetView;
    // Going through the addresses of the three handles gives each its own plate, in order, and an
    // image that has no picture yet.
    for (Handle<Image>* tile : {&window.tileset1, &window.tileset2, &window.tileset3})
    {
        Object& plate = kit::Box(tileSetView, {TILE_SIZE, TILE_SIZE});
        kit::PaintPlate(plate);
        *tile = kit::Art(plate, {}, TILE_SIZE * 0.78f);
    }

    Object& backgroundView = kit::Box(showcase, BACKGROUND_SIZE).SetName("BackgroundView");
    window.backgroundView = backgroundView;
    // The clipped area is 284 by 264, which leaves 8 units on each side for the frame and cuts off
    // scenery that would spill over it.
    Object& frame = kit::Box(backgroundView, BACKGROUND_SIZE - Vec2{16, 16}).SetClipping(true);
    window.background = kit::Scenery(frame);
    kit::PaintFrame(backgroundView.AddChild("Frame").Stretch(), Tone::Reward);

    for (Object* view : {&avatarView, &tileSetView, &backgroundView})
        view->SetActive(false);
}
} // namespace

UnlockItemWindow& BuildUnlockItemWindow(Object& parent, int order)
{
    auto [window, body] = kit::Popup<UnlockItemWindow>(
        parent, "", {.ribbon = Tone::Reward, .order = order, .entrance = kit::Entrance::None});
    window.popupWindowType = PopupWindowType::UnlockItem;
    // Found by name, so this depends on kit::Popup calling its child "board".
    window.board = window.Owner().FindChild("board");
    window.unlockedText = kit::TitleOf(body);

    BuildShowcase(window, body);
    Object& buttons = kit::Row(body);
    window.skipButton = kit::Button(buttons, LocalizationKey::word_skip, Tone::Neutral);
    window.useButton = kit::Button(buttons, LocalizationKey::unlock_item_use, Tone::Primary);
    // The level end gives it a skip action of its own; until then skipping just closes it.
    window.SetSkipAction([&window = window] { window.CloseWindow(); });
    return window;
}
} // namespace Zelmor::Glinterra
