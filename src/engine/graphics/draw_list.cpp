/*
 * Appends triangles in drawing order, extending the last batch while texture and clip stay the
 * same.
 */
#include "engine/graphics/draw_list.h"

#include "engine/graphics/texture.h"

void DrawList::Clear()
{
    m_batches.clear();
    m_vertices.clear();
}

void DrawList::Add(Texture* texture, const Rect& clip, std::span<const Vertex> triangles)
{
    if (m_batches.empty() || m_batches.back().texture != texture || m_batches.back().clip != clip)
        m_batches.push_back(
            {texture, texture ? texture->Version() : 0, clip, false, static_cast<int>(m_vertices.size()), 0});
    m_batches.back().count += static_cast<int>(triangles.size());
    // The first vertex speaks for the whole call, so the span must not be empty. One see-through
    // call marks its entire batch.
    m_batches.back().translucent |= triangles.front().color[3] < 255;
    m_vertices.insert(m_vertices.end(), triangles.begin(), triangles.end());
}
