// The drawing order among the canvases that outlive every scene.
#pragma once

#include "scenes/kit/theme.h"

namespace Zelmor::Glinterra::SystemOrder
{
/// Over the HUD's caption, whose place it takes, but under windows and popups.
inline constexpr int AUDIO_AD = kit::Order::WINDOW - 1;
inline constexpr int BANNER = kit::Order::SYSTEM;
inline constexpr int PRIVACY_PANEL = kit::Order::SYSTEM + 10;
inline constexpr int CONSENT_FORM = kit::Order::SYSTEM + 20;
inline constexpr int FULL_SCREEN_AD = kit::Order::SYSTEM + 30;
} // namespace Zelmor::Glinterra::SystemOrder
