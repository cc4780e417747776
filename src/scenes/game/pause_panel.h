// The pause panel and the leave-level panel.
#pragma once

class Object;

namespace Zelmor::Glinterra
{
class PausePanel;
class Zelmor_UiManager;

PausePanel& BuildPausePanel(Object& root, Zelmor_UiManager& ui);
} // namespace Zelmor::Glinterra
