// Vectors, rectangles, colours and 2D transforms. The y axis points up.
#pragma once

#include <cstdint>

struct Vec2
{
    float x = 0;
    float y = 0;

    float Length() const;

    bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
};

struct Vec3
{
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vec2 XY() const { return {x, y}; }

    bool operator==(const Vec3&) const = default;
    constexpr Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vec3 operator-(Vec3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
};

/// Not clamped: a `t` beyond 0..1 overshoots.
template <typename T>
constexpr T Lerp(T from, T to, float t)
{
    return from + (to - from) * t;
}

struct Rect
{
    Vec2 min;
    Vec2 max;

    static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }

    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Centre() const { return (min + max) / 2; }
    /// The point at a fraction of the size: (0, 0) is the bottom left corner, (1, 1) the top right.
    constexpr Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Intersection(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

struct Insets
{
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Insets All(float amount) { return {amount, amount, amount, amount}; }

    bool operator==(const Insets&) const = default;
};

struct Color
{
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1)
    {
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xff) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    static constexpr Color White() { return {}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    bool operator==(const Color&) const = default;
};

/// Maps the points of one space into another.
struct Transform
{
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns counter-clockwise, then moves.
    static Transform From(Vec2 position, float degrees, Vec2 scale);

    constexpr Vec2 Apply(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
    /// The upright box around the mapped rectangle.
    Rect Bounds(const Rect& rect) const;
    /// A transform that has collapsed to a line or a point has no inverse, and gives the identity.
    Transform Inverse() const;
    constexpr bool IsCollapsed() const { return xAxis.x * yAxis.y == xAxis.y * yAxis.x; }

    /// The transform that applies `inner` first, then this one.
    constexpr Transform operator*(const Transform& inner) const
    {
        return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
                Apply(inner.origin)};
    }
};
