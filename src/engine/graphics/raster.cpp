/*
 * Turns a request for a picture at a size into a texture, by way of a map of shared entries. A
 * raster holds on to its entry and searches the map again only when its request changes. An entry
 * made in the background carries a job until Get() finds it ready and turns its bitmap into a
 * texture on the caller's thread. The sweep counts how long nobody but the map has held an entry,
 * and erases it past a limit.
 */
#include "engine/graphics/raster.h"

#include "engine/engine.h"
#include "engine/time/async.h"

#include <algorithm>
#include <cmath>
#include <malloc.h>
#include <thread>

namespace
{
constexpr float MAX_SIDE = 4096;
constexpr int FRAMES_KEPT_UNUSED = 180;

Bitmap Rasterise(const Raster::Request& request)
{
    return request.picture.Rasterise(static_cast<int>(request.pixelSize.x), static_cast<int>(request.pixelSize.y),
                                     request.part);
}
} // namespace

struct Raster::Entry
{
    void WaitForJob() const
    {
        while (job && !job->IsReady())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    std::optional<Async<Bitmap>> job;
    std::optional<Texture> texture;
    int unusedFrames = 0;
};

Texture* Raster::Get(const Request& request, Loading loading)
{
    RasterCache& cache = Engine::Current().rasters;
    // This compares the request as it was given, before rounding: a change from 99.8 to 100.2
    // pixels searches again, but finds the same entry for 100.
    if (!m_entry || request != m_request)
    {
        const auto side = [](float pixels) { return std::clamp(std::round(pixels), 1.0f, MAX_SIDE); };
        m_request = request;
        m_entry = cache.Find({request.picture, {side(request.pixelSize.x), side(request.pixelSize.y)}, request.part},
                             loading);
    }

    Entry& entry = *m_entry;
    if (loading == Loading::Immediate || cache.waitsForPictures)
        entry.WaitForJob();
    if (entry.job && entry.job->IsReady())
    {
        Log::Guarded("A picture is left out",
                     [&] { entry.texture.emplace(cache.TextureOf(std::move(entry.job->Value()))); });
        // After a failure the entry has neither job nor texture, so later calls return null
        // without another try.
        entry.job.reset();
    }
    return entry.texture ? &*entry.texture : nullptr;
}

bool RasterCache::Order::operator()(const Raster::Request& a, const Raster::Request& b) const
{
    // The picture comes first, so its sizes and parts lie side by side in the map. Pictures()
    // needs that to drop repeats by looking at the last one only.
    const auto key = [](const Raster::Request& r) {
        return std::tie(r.picture, r.pixelSize.x, r.pixelSize.y, r.part.min.x, r.part.min.y, r.part.max.x,
                        r.part.max.y);
    };
    return key(a) < key(b);
}

RasterCache::~RasterCache()
{
    for (const auto& [request, entry] : m_entries)
        entry->WaitForJob();
}

std::shared_ptr<Raster::Entry> RasterCache::Find(const Raster::Request& request, Loading loading)
{
    // A new request gets a null pointer here, which is filled below. A known one is returned even
    // if its job still runs.
    auto& entry = m_entries[request];
    if (entry)
        return entry;

    entry = std::make_shared<Raster::Entry>();
    if (loading == Loading::Background)
        entry->job = RunInBackground([request] { return Rasterise(request); });
    else
        Log::Guarded("A picture is left out", [&] { entry->texture.emplace(TextureOf(Rasterise(request))); });
    return entry;
}

std::vector<Picture> RasterCache::Pictures() const
{
    std::vector<Picture> pictures;
    for (const auto& [request, entry] : m_entries)
        if (pictures.empty() || pictures.back() != request.picture)
            pictures.push_back(request.picture);
    return pictures;
}

void RasterCache::Sweep()
{
    const bool forgetUnused = std::exchange(m_forgetUnused, false);
    const int limit = forgetUnused ? 0 : FRAMES_KEPT_UNUSED;
    std::erase_if(m_entries, [limit](const auto& item) {
        Raster::Entry& entry = *item.second;
        // A count above one means that a raster holds it too. Unheld, it goes at the 181st sweep,
        // or at the first one when the limit is 0.
        entry.unusedFrames = item.second.use_count() > 1 ? 0 : entry.unusedFrames + 1;
        return entry.unusedFrames > limit && (!entry.job || entry.job->IsReady());
    });
    m_atlas.Sweep();
    // The last scene's pixels and objects are gone now. The allocator would keep their pages for the next ones, which
    // seldom fit in them, and the game would grow level by level.
    if (forgetUnused)
        malloc_trim(0);
}
