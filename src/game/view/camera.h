// Shakes the camera after a wrong match, if the player has vibration on.
#pragma once

#include "engine/scene/component.h"

namespace Zelmor::Glinterra
{
class Zelmor_Camera final : public Component
{
public:
    void Shake(float duration);

    /// The largest offset, in world units.
    float shakeAmount = 0.7f;
    float decreaseFactor = 1;

private:
    void OnCreate() override;
    void OnEnable() override { m_restPosition = Owner().Position(); }
    void OnUpdate() override;

    float shakeDuration = 0;
    Vec2 m_restPosition;
};
} // namespace Zelmor::Glinterra
