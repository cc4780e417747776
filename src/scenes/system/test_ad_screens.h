// The placeholders that stand for ads on the desktop: a banner, and a page for interstitials and rewarded ads.
#pragma once

class Object;

namespace Zelmor::Glinterra
{
void BuildTestAdScreens(Object& parent);
} // namespace Zelmor::Glinterra
