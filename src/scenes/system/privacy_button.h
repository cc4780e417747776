// The button that opens the player's privacy settings.
#pragma once

class Object;

namespace Zelmor::Glinterra
{
/// For a Column. It is inactive, and so takes no room, while the player has no privacy settings.
Object& BuildPrivacyButton(Object& parent);
} // namespace Zelmor::Glinterra
