// A line through points of its object's space, with round corners and ends.
#pragma once

#include "engine/graphics/graphic.h"
#include "engine/graphics/raster.h"

class Line final : public Graphic
{
public:
    /// The line is drawn once for each stroke, in order: a wide one under a narrow one makes an outline.
    struct Stroke
    {
        float width;
        Color color;
    };

    void Draw(Painter& painter) override;

    std::vector<Vec2> points;
    std::vector<Stroke> strokes;

private:
    std::vector<Raster> m_discs;
};
