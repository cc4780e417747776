// Pixels on their way to the screen, or already there.
#pragma once

#include "engine/base/geometry.h"
#include "engine/graphics/bitmap.h"

#include <memory>

class Texture
{
public:
    explicit Texture(Bitmap bitmap) { Replace(std::move(bitmap)); }

    /// New pixels, such as a video's next frame.
    void Replace(Bitmap bitmap);

    Vec2 Size() const { return {static_cast<float>(m_bitmap.width), static_cast<float>(m_bitmap.height)}; }
    /// Differs between any two textures, and after every Replace.
    std::uint64_t Version() const { return m_version; }

private:
    friend class Window;

    /// The window frees the pixels once it has uploaded them.
    Bitmap m_bitmap;
    std::shared_ptr<void> m_uploaded;
    std::uint64_t m_version = 0;
};
