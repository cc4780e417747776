// What the screens of the menu share while they are being built.
#pragma once

#include "scenes/kit/theme.h"

class Button;
class Object;

namespace Zelmor::Glinterra
{
class DefaultTabbedButton;
class SelectAvatarWindow;
class Zelmor_Main;

/// The menu's layers, from the back. Windows and popups lie over all of them.
namespace MenuOrder
{
inline constexpr int MAP = kit::Order::SCENERY;
inline constexpr int HOME = kit::Order::HUD;
/// What the ranking and duel tabs show.
inline constexpr int TAB_PAGE = kit::Order::HUD + 20;
/// With the wallet.
inline constexpr int TAB_BAR = kit::Order::HUD + 60;
} // namespace MenuOrder

/// It stands on the banner.
inline constexpr float TAB_BAR_HEIGHT = 112;
/// With the room that the selected tab rises into. A tab's page keeps its content clear of it.
inline constexpr float TAB_BAR_ROOM = 136;

struct HomeParts
{
    /// All that the home tab shows over the map.
    Object& panel;
    Button& settingsButton;
    Button& customizationButton;
    Button& spinButton;
};

struct TabBarParts
{
    /// In the top left corner, on the home and duel tabs.
    Object& wallet;
    Button& gemButton;
    DefaultTabbedButton& ranking;
    DefaultTabbedButton& duel;
};

struct MenuParts
{
    Object& root;
    Zelmor_Main& main;
    /// The whole-stage canvas that the level map lies on.
    Object& map;
    HomeParts home;
    TabBarParts tabs;
    SelectAvatarWindow& avatarPicker;
};
} // namespace Zelmor::Glinterra
