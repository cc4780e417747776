// The note that a desktop shows when it has put the shared text on the clipboard.
#pragma once

namespace platform
{
class DesktopShareSheet;
} // namespace platform

namespace Zelmor::Glinterra
{
/// Shows the note, over the current scene, for a few seconds whenever a text is shared.
void ProvideShareNotice(platform::DesktopShareSheet& sheet);
} // namespace Zelmor::Glinterra
