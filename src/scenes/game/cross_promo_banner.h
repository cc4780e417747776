// The banner that advertises another of our games on the level-end panel: its clip, its name and a play button.
#pragma once

class Object;

namespace Zelmor::Glinterra
{
class CrossPromoScript;

/// The height that its slot should have; it is at least 500 wide.
inline constexpr float CROSS_PROMO_BANNER_HEIGHT = 190;

/// Fills the parent. Shows nothing until the list of games has come and has a game in it.
CrossPromoScript& BuildCrossPromoBanner(Object& parent);
} // namespace Zelmor::Glinterra
