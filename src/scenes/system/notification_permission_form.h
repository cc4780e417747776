// The question whether the game may post reminders, which the desktop asks in place of a phone's system dialog.
#pragma once

class Object;

namespace Zelmor::Glinterra
{
void BuildNotificationPermissionForm(Object& parent);
} // namespace Zelmor::Glinterra
