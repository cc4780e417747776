/*
 * Finds the box around a drawing by painting it on a small canvas and looking for pixels that
 * aren't empty. RasteriseCoverage draws the elements at one pixel per unit, and InkBounds scans
 * the result and shifts it back to the drawing's own coordinates.
 */
#include "tile_art/ink_bounds.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace TileArt
{
namespace
{
// Silhouettes are drawn in 100 x 100 units, but may spill over.
constexpr int MARGIN = 40;
// The canvas spans -40 to 140 both ways, and ink beyond that isn't measured.
constexpr int SIDE = 100 + 2 * MARGIN;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

Surface RasteriseCoverage(const std::string& elements)
{
    const std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{0} {0} {1} {1}">{2}</svg>)", -MARGIN, SIDE, elements);
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), nullptr), g_object_unref);
    // This format stores only how much of each pixel is covered, so the colours of the elements
    // make no difference.
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_A8, SIDE, SIDE), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, SIDE, SIDE};
    if (!handle || !rsvg_handle_render_document(handle.get(), context.get(), &viewport, nullptr))
        throw std::runtime_error("Can't draw " + elements);
    // Cairo requires a flush before the pixels are read directly.
    cairo_surface_flush(surface.get());
    return surface;
}
} // namespace

Bounds InkBounds(const std::string& elements)
{
    const Surface surface = RasteriseCoverage(elements);
    const unsigned char* coverage = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());

    // The box starts inside out, so the first inked pixel sets all four sides. Right and bottom
    // lie one past the last pixel, so right is still 0 only when nothing was painted.
    int left = SIDE, top = SIDE, right = 0, bottom = 0;
    for (int y = 0; y < SIDE; ++y)
    {
        for (int x = 0; x < SIDE; ++x)
        {
            if (coverage[y * stride + x] == 0)
                continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = std::max(bottom, y + 1);
        }
    }
    if (right == 0)
        throw std::runtime_error("Nothing shows of " + elements);
    // Ink in columns 50 to 129 gives left 50 and right 130, so x is 10 and the width 80.
    return {static_cast<float>(left - MARGIN), static_cast<float>(top - MARGIN), static_cast<float>(right - left),
            static_cast<float>(bottom - top)};
}
} // namespace TileArt
