// The prize screens that the menu and the level share: the spin wheel, the unlock-item popup and the gift box.
#pragma once

#include "scenes/kit/theme.h"

class Object;

namespace Zelmor::Glinterra
{
class GiftPanel;
class SpinWheel;
class UnlockItemWindow;

UnlockItemWindow& BuildUnlockItemWindow(Object& parent, int order = kit::Order::POPUP);
/// The wheel hands its unlock prizes to `unlockWindow`.
SpinWheel& BuildSpinWheel(Object& parent, UnlockItemWindow& unlockWindow, int order = kit::Order::WINDOW);
GiftPanel& BuildGiftPanel(Object& parent, int order = kit::Order::WINDOW);
} // namespace Zelmor::Glinterra
