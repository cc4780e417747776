// Pixels in memory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// Rows from the top; each pixel is 0xAARRGGBB, not premultiplied.
struct Bitmap
{
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    /// No pixel is see-through, so it can be drawn without blending.
    bool opaque = false;

    /// Throws when the file can't be written.
    void SavePng(const std::string& path) const;
};
