#include "engine/graphics/texture.h"

void Texture::Replace(Bitmap bitmap)
{
    static std::uint64_t lastVersion = 0;
    if (bitmap.width != m_bitmap.width || bitmap.height != m_bitmap.height)
        m_uploaded.reset();
    m_bitmap = std::move(bitmap);
    m_version = ++lastVersion;
}
