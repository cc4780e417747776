/*
 * Lends a bitmap's pixels to Cairo to draw on, and converts between Cairo's premultiplied colours
 * and the straight ones that a finished Bitmap holds. Finish() divides the colours by alpha, and
 * SavePng() multiplies them again on a copy. Finish() moves the pixels out, so it is the last call
 * on a surface.
 */
#include "engine/graphics/surface.h"

#include <algorithm>
#include <stdexcept>

namespace
{
constexpr std::uint32_t RGB = 0x00ffffff;

// The surface only borrows the pixels: the bitmap must outlive it and must not reallocate them.
cairo_surface_t* Wrap(Bitmap& bitmap)
{
    return cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()),
                                               bitmap.opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, bitmap.width,
                                               bitmap.height, bitmap.width * 4);
}

/// Applies `scale(channel, alpha)` to the colour of a pixel that is partly see-through.
template <typename Scale>
void ScaleColor(std::uint32_t& pixel, Scale scale)
{
    const std::uint32_t alpha = pixel >> 24;
    const auto channel = [&](int shift) { return std::min(scale((pixel >> shift) & 0xff, alpha), 255u) << shift; };
    // Clear pixels would divide by zero, and opaque ones would not change. At alpha 128, a
    // premultiplied 64 becomes 127.
    if (alpha != 0 && alpha != 255)
        pixel = alpha << 24 | channel(16) | channel(8) | channel(0);
}

// Smooth scaling mixes in the colour of clear pixels too. Left black, they would draw a dark seam round every shape.
void BleedIntoClearPixels(Bitmap& bitmap)
{
    auto& pixels = bitmap.pixels;
    const std::size_t width = bitmap.width;
    for (std::size_t i = 0; i < pixels.size(); ++i)
    {
        if (pixels[i] > RGB)
            continue;
        // Before the first pixel, i - 1 wraps round to a huge index, which the size check rejects.
        // A filled pixel keeps alpha 0, so colour spreads by one pixel only.
        for (const std::size_t neighbour : {i - 1, i + 1, i - width, i + width})
            if (neighbour < pixels.size() && pixels[neighbour] > RGB)
                pixels[i] = pixels[neighbour] & RGB;
    }
}
} // namespace

Surface::Surface(int width, int height)
    : m_bitmap{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)}
{
    cairo_surface_t* target = Wrap(m_bitmap);
    m_cairo = cairo_create(target);
    // The context keeps its own reference, so the surface lives until cairo_destroy().
    cairo_surface_destroy(target);
}

Bitmap Surface::Finish()
{
    // Cairo may still hold back drawing. Finishing writes it out before the pixels are read.
    cairo_surface_finish(cairo_get_target(m_cairo));
    m_bitmap.opaque = std::ranges::all_of(m_bitmap.pixels, [](std::uint32_t pixel) { return pixel >> 24 == 255; });
    if (!m_bitmap.opaque)
    {
        for (std::uint32_t& pixel : m_bitmap.pixels)
            ScaleColor(pixel, [](std::uint32_t value, std::uint32_t alpha) { return value * 255 / alpha; });
        BleedIntoClearPixels(m_bitmap);
    }
    return std::move(m_bitmap);
}

void Bitmap::SavePng(const std::string& path) const
{
    Bitmap premultiplied = *this;
    for (std::uint32_t& pixel : premultiplied.pixels)
        ScaleColor(pixel, [](std::uint32_t value, std::uint32_t alpha) { return value * alpha / 255; });

    cairo_surface_t* surface = Wrap(premultiplied);
    const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("Can't write " + path + ": " + cairo_status_to_string(status));
}
