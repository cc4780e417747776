// What a tab bar asks of each of its buttons.
#pragma once

#include "engine/scene/component.h"

namespace Zelmor::Glinterra
{
class ITabbedPaneButton : public Component
{
public:
    int ID() const { return id; }

    /// Called once, when the bar has been laid out and before any selection.
    virtual void Initialize() = 0;
    virtual void SelectButton() = 0;
    virtual void DeSelectButton() = 0;

    int id = 0;
};
} // namespace Zelmor::Glinterra
