// A bitmap that Cairo draws on. Only the engine's rasterisers use it.
#pragma once

#include "engine/graphics/bitmap.h"

#include <cairo.h>
#include <glib-object.h>

#include <memory>

struct GObjectRelease
{
    void operator()(void* object) const { g_object_unref(object); }
};

template <typename T>
using GObjectPointer = std::unique_ptr<T, GObjectRelease>;

class Surface
{
public:
    Surface(int width, int height);
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    ~Surface() { cairo_destroy(m_cairo); }

    cairo_t* Cairo() const { return m_cairo; }

    /// Ends the drawing and hands over its pixels.
    Bitmap Finish();

private:
    Bitmap m_bitmap;
    cairo_t* m_cairo;
};
