// Makes its object's rectangle something that a point can hit.
#pragma once

#include "engine/scene/component.h"

class Collider final : public Component
{
public:
    /// Of the enabled colliders under a global point, the one whose middle is nearest; null when there is none.
    static Collider* At(Vec2 point);

private:
    void OnEnable() override;
    void OnDisable() override;
};
