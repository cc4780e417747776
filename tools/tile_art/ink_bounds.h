// Measures a drawing by rasterising it, which is exact for curves, text and clipped parts alike.
#pragma once

#include <string>

namespace TileArt
{
struct Bounds
{
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

/// The box around what the SVG elements paint, to the nearest unit. Throws when they paint nothing.
Bounds InkBounds(const std::string& elements);
} // namespace TileArt
