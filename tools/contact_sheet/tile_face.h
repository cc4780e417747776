// Shows a picture as the player sees it, on a tile; shared with the test that looks for look-alikes.
#pragma once

#include "engine/graphics/picture.h"

namespace ContactSheet
{
inline Bitmap Filled(int width, int height, std::uint32_t colour)
{
    return {width, height, std::vector(static_cast<std::size_t>(width * height), colour), true};
}

inline int Channel(std::uint32_t pixel, int shift)
{
    return static_cast<int>(pixel >> shift & 0xff);
}

/// The target must be opaque, and large enough.
inline void Paste(Bitmap& target, const Bitmap& source, int left, int top)
{
    for (int y = 0; y < source.height; ++y)
    {
        for (int x = 0; x < source.width; ++x)
        {
            const std::uint32_t over = source.pixels[y * source.width + x];
            std::uint32_t& under = target.pixels[(top + y) * target.width + left + x];
            const int alpha = Channel(over, 24);
            std::uint32_t blended = 0xff000000;
            for (const int shift : {0, 8, 16})
                blended |= (Channel(over, shift) * alpha + Channel(under, shift) * (255 - alpha)) / 255 << shift;
            under = blended;
        }
    }
}

inline Bitmap OnTileFace(const Picture& picture, int side)
{
    constexpr std::uint32_t FACE = 0xfffff6e2;
    const int margin = side / 12;
    Bitmap tile = Filled(side, side, FACE);
    Paste(tile, picture.Rasterise(side - 2 * margin, side - 2 * margin), margin, margin);
    return tile;
}
} // namespace ContactSheet
