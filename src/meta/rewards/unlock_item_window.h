// The popup that gives a random locked tile set, background or avatar, and offers to use it at once.
#pragma once

#include "core/windows/default_popup_window.h"
#include "meta/items/custom_item.h"

#include <functional>

class Button;
class Image;
class Label;

namespace Zelmor::Glinterra
{
/// Only its buttons close it, through the skip action.
class UnlockItemWindow final : public DefaultPopupWindow
{
public:
    using Tab = Zelmor_CustomItem::Tab;

    static constexpr float UNLOCK_SCALE_UP_DURATION = 1.5f;
    static constexpr float UNLOCK_SCALE_DOWN_DURATION = 0.5f;
    /// The pictures of a tile set that show it off.
    static constexpr std::array<int, 3> TILE_PREVIEWS{7, 14, 21};

    /// Run by the skip button, and after the use button has used the item.
    void SetSkipAction(std::function<void()> action);
    /// Unlocks an item of any kind. With nothing left to unlock it stays closed.
    void OpenWindow() override;
    /// Unlocks an item of this kind only, and closes when skipped.
    void OpenWindowWithSpecificReward(Tab tab);
    void UseItem(Tab tab, int number);
    static Tab GetRandomTab();
    Routine AnimateClose();

    Handle<Object> avatarView;
    Handle<Image> avatar;
    Handle<Object> tileSetView;
    Handle<Image> tileset1;
    Handle<Image> tileset2;
    Handle<Image> tileset3;
    Handle<Object> backgroundView;
    Handle<Image> background;
    Widget<Label> unlockedText{"unlockedText"};
    Widget<Button> useButton{"useButton"};
    Widget<Button> skipButton{"skipButton"};
    /// What scales in.
    Handle<Object> board;

private:
    /// Returns the item's number, or -1.
    static int UnlockWithFallback(Tab& tab);
    void Present(Tab tab, int number);
    Routine ScaleIn();

    std::function<void()> onSkip;
    RoutineHandle m_scaleIn;
};

std::string_view NameOf(Zelmor_CustomItem::Tab tab);
} // namespace Zelmor::Glinterra
