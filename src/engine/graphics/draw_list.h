// One frame as triangles in window pixels. Two equal lists give the same picture.
#pragma once

#include "engine/base/geometry.h"

#include <array>
#include <span>
#include <vector>

class Texture;

class DrawList
{
public:
    struct Vertex
    {
        Vec2 position;
        std::array<std::uint8_t, 4> color;
        Vec2 texturePoint;

        bool operator==(const Vertex&) const = default;
    };

    struct Batch
    {
        /// Only valid in the frame in which the list was built.
        Texture* texture;
        std::uint64_t textureVersion;
        Rect clip;
        bool translucent;
        int first;
        int count;

        bool operator==(const Batch&) const = default;
    };

    void Clear();
    /// Three vertices a triangle, all of one colour.
    void Add(Texture* texture, const Rect& clip, std::span<const Vertex> triangles);

    const std::vector<Vertex>& Vertices() const { return m_vertices; }
    const std::vector<Batch>& Batches() const { return m_batches; }

    bool operator==(const DrawList&) const = default;

private:
    std::vector<Batch> m_batches;
    std::vector<Vertex> m_vertices;
};
