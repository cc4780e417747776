// A tool for laying out a page by hand: it reads the places of the buttons put under `levelButtons` into the page.
#pragma once

#include "engine/scene/component.h"
#include "meta/map/animated_background_data.h"

namespace Zelmor::Glinterra
{
class PositionSetter final : public Component
{
public:
    /// The pictures under `levelButtons`, in child order, give the page its level positions.
    void SetPositions();
    /// The decorations are placed by their records alone, so there is nothing to read from the scene.
    void SetSpineAnimations() {}

    AnimatedBackgroundData* data = nullptr;
    Handle<Object> levelButtons;
    Handle<Object> animationObjects;
    Handle<Object> spineAnimationObjects;
};
} // namespace Zelmor::Glinterra
