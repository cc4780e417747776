/*
 * Cuts rectangles against each other, and builds, bounds and inverts transforms.
 */
#include "engine/base/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

float Vec2::Length() const
{
    return std::sqrt(x * x + y * y);
}

Rect Rect::Intersection(const Rect& other) const
{
    // Rectangles that don't meet give a max below the min, which IsEmpty reports: 0..1 against
    // 2..3 gives min 2 and max 1.
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
}

Transform Transform::From(Vec2 position, float degrees, Vec2 scale)
{
    if (degrees == 0)
        return {{scale.x, 0}, {0, scale.y}, position};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

Rect Transform::Bounds(const Rect& rect) const
{
    const Vec2 size = rect.Size();
    // Both mapped sides add to each extent: a 4 by 2 rectangle turned by 90 degrees becomes 2 wide
    // and 4 high.
    return Rect::Around(Apply(rect.Centre()), {std::abs(xAxis.x * size.x) + std::abs(yAxis.x * size.y),
                                               std::abs(xAxis.y * size.x) + std::abs(yAxis.y * size.y)});
}

Transform Transform::Inverse() const
{
    if (IsCollapsed())
        return {};
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    Transform inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // Apply must still see a zero origin here. Scale 2 with origin (10, 0) inverts to scale 0.5
    // with origin (-5, 0).
    inverse.origin = -inverse.Apply(origin);
    return inverse;
}
