/*
 * Pushes a body along the line from a random origin, with a strength that depends on distance, and
 * can add a vertical force.
 */
#include "game/view/explosion.h"

#include "engine/base/random.h"
#include "engine/motion/body.h"

namespace Zelmor::Glinterra
{
namespace
{
constexpr float ORIGIN_SPREAD = 4;
constexpr float SMALLEST_DISTANCE = 0.00001f;
} // namespace

void Zelmor_Explosion::OnStart()
{
    if (onStart)
        Explode();
}

void Zelmor_Explosion::Explode()
{
    const Vec2 origin = Random::Shared().InsideUnitCircle() * ORIGIN_SPREAD;
    AddExplosionForce(Owner().Get<Body>(), force, origin, radius, upliftModifer);
}

void Zelmor_Explosion::AddExplosionForce(Body& body, float explosionForce, Vec2 position, float explosionRadius,
                                         float uplift)
{
    const Vec2 away = body.Owner().Position() - position;
    const float distance = away.Length();
    // Skips the division when the body sits on the origin and has no direction. With force 50 and
    // radius 5, a distance of 2.5 gives 25.
    if (distance > SMALLEST_DISTANCE)
        body.AddForce(away / distance * (1 - distance / explosionRadius) * explosionForce);
    if (uplift != 0)
        body.AddForce({0, explosionForce * (1 - uplift / explosionRadius)});
}
} // namespace Zelmor::Glinterra
