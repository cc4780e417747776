/*
 * Draws each stroke as a disc at every point, with a stretched quad between neighbouring points.
 */
#include "engine/graphics/line.h"

#include "engine/graphics/painter.h"

void Line::Draw(Painter& painter)
{
    m_discs.resize(strokes.size());
    for (std::size_t s = 0; s < strokes.size(); ++s)
    {
        const Vec2 discSize{strokes[s].width, strokes[s].width};
        Texture* disc = m_discs[s].Get({Picture::Disc(), discSize * painter.Density()});
        const Painter pen = painter.Nested({}, strokes[s].color);
        for (const Vec2 point : points)
            pen.Quad(disc, Rect::Around(point, discSize));

        for (std::size_t i = 1; i < points.size(); ++i)
        {
            // Equal points would divide by zero below, and their disc is already drawn.
            const float length = (points[i] - points[i - 1]).Length();
            if (length == 0)
                continue;
            // The disc's middle column, drawn out, gives the segment the same soft edge as its ends.
            const Vec2 along = (points[i] - points[i - 1]) / length;
            // The x axis runs along the segment from its first point: from (0, 0) to (3, 4),
            // `along` is (0.6, 0.8) and the side axis (-0.8, 0.6).
            pen.Nested({along, {-along.y, along.x}, points[i - 1]})
                .Quad(disc, {{0, -discSize.y / 2}, {length, discSize.y / 2}}, {{0.5f, 0}, {0.5f, 1}});
        }
    }
}
