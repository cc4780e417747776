#include "engine/graphics/texture.h"

#include <algorithm>

namespace
{
std::uint64_t NextVersion()
{
    static std::uint64_t lastVersion = 0;
    return ++lastVersion;
}
} // namespace

Texture::Texture(std::shared_ptr<Texture> sheet, Rect place, std::shared_ptr<void> hold)
    : m_version(NextVersion()), m_sheet(std::move(sheet)), m_place(place), m_hold(std::move(hold))
{
}

void Texture::Replace(Bitmap bitmap)
{
    if (bitmap.width != m_bitmap.width || bitmap.height != m_bitmap.height)
        m_uploaded.reset();
    m_bitmap = std::move(bitmap);
    m_pasted.clear();
    m_version = NextVersion();
}

void Texture::Paste(Bitmap bitmap, int left, int top)
{
    m_pasted.push_back({std::move(bitmap), left, top});
    m_version = NextVersion();
}

void Texture::DropPastesWithin(const Rect& area)
{
    std::erase_if(m_pasted, [&area](const Pasted& pasted) {
        const Vec2 corner{static_cast<float>(pasted.left), static_cast<float>(pasted.top)};
        const Vec2 size{static_cast<float>(pasted.bitmap.width), static_cast<float>(pasted.bitmap.height)};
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
    const Vec2 pixel = m_place.At(point);
    return {pixel.x / sheet.x, pixel.y / sheet.y};
}
