// The banner that advertises another of our games on the level-end panel: its clip, its name and a play button.
#pragma once

class Object;

namespace Zelmor::Glinterra
{
class CrossPromoScript;

/// Shows nothing until the list of games has come and has a game in it.
CrossPromoScript& BuildCrossPromoBanner(Object& parent);
} // namespace Zelmor::Glinterra
