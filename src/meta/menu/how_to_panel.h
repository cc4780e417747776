// The menu's rules panel, which grows in and shrinks away.
#pragma once

#include "engine/scene/component.h"

namespace Zelmor::Glinterra
{
/// Its object has a canvas, and is inactive while the panel is closed.
class HowToPanel final : public Component
{
public:
    void OnOffPanel(bool on);

    Handle<Object> freezeBoosterRow;

private:
    void OnEnable() override { freezeBoosterRow->SetActive(true); }

    void SetShown(bool shown);

    Tween m_closing;
};
} // namespace Zelmor::Glinterra
