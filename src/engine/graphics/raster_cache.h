// Makes each picture's pixels once for all who show it at that size, and frees those that nobody has held for a while.
#pragma once

#include "engine/graphics/atlas.h"
#include "engine/graphics/raster.h"

#include <map>

class RasterCache
{
public:
    ~RasterCache();

    std::shared_ptr<Raster::Entry> Find(const Raster::Request& request, Loading loading);
    /// A texture of a raster's pixels, which small ones share with others.
    Texture TextureOf(Bitmap bitmap) { return m_atlas.Place(std::move(bitmap)); }

    /// Call it after drawing a frame.
    void Sweep();
    /// The next sweep frees all that is not held: what a new scene's first frame doesn't show, it won't need soon.
    void ForgetUnusedSoon() { m_forgetUnused = true; }

    std::size_t Count() const { return m_entries.size(); }
    /// Each picture that has pixels kept, once.
    std::vector<Picture> Pictures() const;
    /// Makes background loading immediate, for a frame that has to be whole.
    bool waitsForPictures = false;

private:
    struct Order
    {
        bool operator()(const Raster::Request& a, const Raster::Request& b) const;
    };

    std::map<Raster::Request, std::shared_ptr<Raster::Entry>, Order> m_entries;
    Atlas m_atlas;
    bool m_forgetUnused = false;
};
