// Creates the managers that live for the whole run.
#pragma once

namespace Zelmor::Glinterra
{
class Settings;

/// They are created, and later started, in the order in which this adds them, ahead of the first scene.
void CreateManagers(const Settings& settings);
} // namespace Zelmor::Glinterra
