/*
 * Assembles the avatar window from a title bar, a back button and a scrolling grid that starts
 * below the bar, and returns it for the caller to link up.
 */
#include "scenes/main/avatar_picker.h"

#include "meta/items/select_avatar_window.h"
#include "scenes/kit/kit.h"
#include "scenes/main/item_grids.h"

namespace Zelmor::Glinterra
{
SelectAvatarWindow& BuildAvatarPicker(Object& parent)
{
    // At 210, it lies over anything at the plain WINDOW order.
    auto [window, body] = kit::Window<SelectAvatarWindow>(parent, kit::Backdrop::Wallpaper, kit::Order::WINDOW + 10);
    window.windowType = WindowType::SelectAvatar;
    kit::TitleBar(body, LocalizationKey::tab_avatars);
    window.backButton = kit::BackButton(body);
    BuildAvatarGrid(kit::ScrollList(body.AddChild("List").Stretch({.top = kit::TITLE_BAR_HEIGHT})).content);
    return window;
}
} // namespace Zelmor::Glinterra
