/*
 * Keeps a texture's pixels, the bitmaps pasted over them and a short log of the changed areas, so
 * that a reader who remembers a version can ask for what came later. A texture can also be a place
 * on a sheet, and then its size and points are worked out from that sheet.
 */
#include "engine/graphics/texture.h"

#include <algorithm>

namespace
{
// All textures draw on one counter, so no two states share a version.
std::uint64_t NextVersion()
{
    static std::uint64_t lastVersion = 0;
    return ++lastVersion;
}

/// A sheet takes some hundred pastes as a scene fills it; a window that is this far behind draws it all again.
constexpr std::size_t CHANGES_KEPT = 64;
} // namespace

Texture::Texture(std::shared_ptr<Texture> sheet, Rect place, std::shared_ptr<void> hold)
    : m_version(NextVersion()), m_changesKnownSince(m_version), m_sheet(std::move(sheet)), m_place(place),
      m_hold(std::move(hold))
{
}

void Texture::Replace(Bitmap bitmap)
{
    // What was uploaded can be kept only while the size stays the same.
    if (bitmap.width != m_bitmap.width || bitmap.height != m_bitmap.height)
        m_uploaded.reset();
    m_bitmap = std::move(bitmap);
    m_pasted.clear();
    m_version = NextVersion();
    m_changes.clear();
    m_changesKnownSince = m_version;
}

void Texture::Paste(Bitmap bitmap, int left, int top)
{
    const Vec2 corner{static_cast<float>(left), static_cast<float>(top)};
    const Vec2 size{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
    m_pasted.push_back({std::move(bitmap), left, top});
    m_version = NextVersion();
    if (m_changes.size() == CHANGES_KEPT)
    {
        // A reader at the dropped version already has that change, and all later ones are still
        // listed.
        m_changesKnownSince = m_changes.front().version;
        m_changes.erase(m_changes.begin());
    }
    m_changes.push_back({m_version, {corner, corner + size}});
}

std::span<const Texture::Change> Texture::ChangesSince(std::uint64_t version) const
{
    // Versions only rise, so the log is sorted. The answer is complete only from
    // m_changesKnownSince on.
    const auto later = std::ranges::upper_bound(m_changes, version, {}, &Change::version);
    return {later, m_changes.end()};
}

void Texture::DropPastesWithin(const Rect& area)
{
    std::erase_if(m_pasted, [&area](const Pasted& pasted) {
        const Vec2 corner{static_cast<float>(pasted.left), static_cast<float>(pasted.top)};
        const Vec2 size{static_cast<float>(pasted.bitmap.width), static_cast<float>(pasted.bitmap.height)};
        // Pastes that reach outside the area stay.
        return area.Contains(corner) && area.Contains(corner + size);
    });
}

Vec2 Texture::Size() const
{
    return m_sheet ? m_place.Size() : Vec2{static_cast<float>(m_bitmap.width), static_cast<float>(m_bitmap.height)};
}

Vec2 Texture::InDrawn(Vec2 point) const
{
    if (!m_sheet)
        return point;
    const Vec2 sheet = m_sheet->Size();
    // From fractions of this place to pixels of the sheet: the middle of a place from (256, 0) to
    // (512, 256) is (384, 128), or (0.375, 0.125) of a sheet of 1024.
    const Vec2 pixel = m_place.At(point);
    return {pixel.x / sheet.x, pixel.y / sheet.y};
}
