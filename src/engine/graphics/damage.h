// Finds where a new draw list gives other pixels than the one on screen, so that only those parts are drawn again.
#pragma once

#include "engine/graphics/draw_list.h"

#include <optional>
#include <vector>

class Damage
{
public:
    /// Where the two lists differ: the old and new places of what moved, what came or went, and what shows a part of a
    /// texture that has new pixels there. `shown` may name textures that are gone; `next` may not. The areas lie on
    /// whole pixels within `screen`, and overlap none of each other. Each triangle of `next` gets its bounds, for
    /// Touches.
    void Find(const DrawList& shown, const DrawList& next, const Rect& screen);

    /// Nothing is left to draw again.
    bool IsEmpty() const { return m_areas.empty(); }
    /// So much changed that the whole screen is drawn again.
    bool IsWhole() const { return m_whole; }
    const std::vector<Rect>& Areas() const { return m_areas; }
    /// How much of the screen the areas take, from 0 to 1.
    float Share() const;
    /// Whether the list's triangle, counted from 0, may draw a pixel in the area.
    bool Touches(int triangle, const Rect& area) const;
    /// The first triangle of the last opaque rectangle that covers all of the area, when there is one: nothing drawn
    /// before it shows there.
    std::optional<int> Covering(const Rect& area) const;

private:
    struct Triangle
    {
        const DrawList::Batch* batch;
        const DrawList::Vertex* corners;
    };

    void Add(const Rect& area);
    void CollectTriangles(const DrawList& list, std::vector<Triangle>& triangles) const;
    bool AreSame(const Triangle& shown, const Triangle& next) const;
    Rect BoundsOf(const Triangle& triangle) const;
    /// Joins the two areas whose join adds the fewest pixels.
    void JoinClosest();
    /// Draws all of the screen when that costs less.
    void Settle();

    Rect m_screen;
    bool m_whole = false;
    std::vector<Rect> m_areas;
    std::vector<Triangle> m_shown;
    std::vector<Triangle> m_next;
    std::vector<Rect> m_nextBounds;
};
