/*
 * Keeps a list of the enabled colliders and finds the one that a global point hits, by taking the
 * point into each object's own space and testing it against its rectangle there.
 */
#include "engine/input/collider.h"

#include <limits>

namespace
{
std::vector<Collider*> liveColliders;
} // namespace

Collider* Collider::At(Vec2 point)
{
    Collider* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (Collider* collider : liveColliders)
    {
        const Transform transform = collider->Owner().GlobalTransform();
        const Rect rect = collider->Owner().LocalRect();
        const float distance = (transform.Apply(rect.Centre()) - point).Length();
        // Collapsed transforms are ruled out before the inverse is taken. At equal distances, the
        // one enabled first wins.
        if (distance < nearestDistance && !transform.IsCollapsed() && rect.Contains(transform.Inverse().Apply(point)))
        {
            nearest = collider;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void Collider::OnEnable()
{
    liveColliders.push_back(this);
}

void Collider::OnDisable()
{
    std::erase(liveColliders, this);
}
