// Pushes the body on its object away from a random point nearby: for the pieces of an effect.
#pragma once

#include "engine/scene/component.h"

class Body;

namespace Zelmor::Glinterra
{
class Zelmor_Explosion final : public Component
{
public:
    void Explode();
    /// The push fades towards the radius, and turns into a pull beyond it.
    static void AddExplosionForce(Body& body, float explosionForce, Vec2 position, float explosionRadius, float uplift);

    float force = 50;
    float radius = 5;
    float upliftModifer = 5;
    bool onStart = false;

private:
    void OnStart() override;
};
} // namespace Zelmor::Glinterra
