// Holds the pixels of one picture at one size. Equal rasters share them, and they are freed soon after the last lets
// go.
#pragma once

#include "engine/graphics/picture.h"
#include "engine/graphics/texture.h"

enum class Loading
{
    /// The frame that first needs the picture waits for it.
    Immediate,
    /// Another thread makes it, and nothing is drawn until then.
    Background,
};

class Raster
{
public:
    struct Request
    {
        Picture picture;
        Vec2 pixelSize;
        Rect part{{0, 0}, {1, 1}};

        bool operator==(const Request&) const = default;
    };

    /// Null while it is loading, and for a picture that can't be drawn, which is logged once.
    Texture* Get(const Request& request, Loading loading = Loading::Immediate);
    void Release() { m_entry.reset(); }

private:
    friend class RasterCache;
    struct Entry;

    Request m_request;
    std::shared_ptr<Entry> m_entry;
};
