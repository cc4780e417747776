// The desktop achievements service's own screen.
#pragma once

namespace platform
{
class DesktopAchievements;
} // namespace platform

namespace Zelmor::Glinterra
{
/// Builds the screen, over the current scene, whenever the service is asked to show it.
void ProvideAchievementsScreen(platform::DesktopAchievements& service);
} // namespace Zelmor::Glinterra
