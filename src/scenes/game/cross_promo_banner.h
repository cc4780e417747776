// The banner that advertises another of our games on the level-end panel: its clip, its name and a play button.
#pragma once

class Object;

namespace Zelmor::Glinterra
{
/// The slot, that wide, with the banner's CrossPromoScript: it takes no room until the list of games has come and has a
/// game in it, and takes the next game each time it is shown. At least 500 wide.
Object& BuildCrossPromoBanner(Object& parent, float width);
} // namespace Zelmor::Glinterra
