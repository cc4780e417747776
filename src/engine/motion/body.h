// Lets its object fly: forces and gravity change its velocity at each fixed step. It collides with nothing.
#pragma once

#include "engine/scene/component.h"

/// All in the units of the object's parent.
class Body final : public Component
{
public:
    /// Acts for the next fixed step.
    void AddForce(Vec2 force) { m_force += force; }

    float mass = 1;
    Vec2 gravity{0, -9.81f};
    Vec2 velocity;
    /// Degrees a second.
    float spin = 0;

private:
    void OnFixedUpdate() override;
    void OnUpdate() override;

    Vec2 m_force;
};
