// The interface of a level: its panels, and its windows and popups by type. At most one popup is open.
#pragma once

#include "core/windows/window_types.h"
#include "engine/graphics/picture.h"
#include "game/hud/panels.h"
#include "game/hud/special_tile_info.h"
#include "game/hud/winning_loosing_panel.h"

#include <map>
#include <optional>

class DefaultPopupWindow;
class DefaultWindow;

namespace Zelmor::Glinterra
{
class Zelmor_Star;

/// A type that the scene doesn't hold is neither opened nor closed.
class Zelmor_UiManager final : public Component
{
public:
    using WindowType = ::WindowType;
    using PopupWindowType = ::PopupWindowType;

    void OpenPopupWindow(PopupWindowType type);
    void ClosePopupWindow(PopupWindowType type);
    PopupWindowType ActivePopupWindow() const { return activePopupWindow; }
    void SetActivePopupWindow(PopupWindowType type) { activePopupWindow = type; }

    void OpenWindow(WindowType type);
    void CloseWindow(WindowType type);
    bool IsOpen(WindowType type) const;

    void SetBackground(Picture picture);
    /// Shows the wallet.
    void UpdatedGemText();
    void ShowPopupMessage();
    /// Makes a flyer at a global position.
    Zelmor_Star& SpawnFlyer(const Template<Zelmor_Star>& flyerTemplate, Vec2 position) const;

    TimePanel timePanel;
    LevelPanel levelPanel;
    StarPanel starPanel;
    std::optional<ComboCounterPanel> comboCounterPanel;
    WinningLoosingPanel winningLoosingPanel;
    SpecialTileInfo specialTileInfo;

    std::vector<Handle<Image>> backgrounds;
    /// It has a position tween.
    Handle<Object> popupMessage;
    Widget<Label> gemTxt{"gemTxt"};
    /// Empty in a scene without boosters.
    Handle<Object> addBoosterPanel;
    Handle<Label> addBoosterGemTxt;
    /// Stars and gems fly under this, in front of the board and the panels.
    Handle<Object> flyerParent;
    /// The popups and the windows are found under these when the scene is created, except in the tutorial.
    Handle<Object> popupWindowParent;
    Handle<Object> windowParent;

private:
    void OnCreate() override;
    void OnPopupOpening(PopupWindowType type);
    void OnPopupClosing();

    std::map<PopupWindowType, Handle<DefaultPopupWindow>> popupWindowMap;
    std::map<WindowType, Handle<DefaultWindow>> windowMap;
    PopupWindowType activePopupWindow = PopupWindowType::None;
};

std::string_view NameOf(PopupWindowType type);
} // namespace Zelmor::Glinterra
