// Small pictures share large textures, so that the window draws many of them at once: a board of tiles and their
// faces goes in one draw, where each texture of its own took one.
#pragma once

#include "engine/graphics/texture.h"

#include <vector>

class Atlas
{
public:
    /// The pixels of each sheet across and down.
    static constexpr int SHEET_SIDE = 1024;
    /// The largest side that a sheet takes; a larger bitmap gets a texture of its own.
    static constexpr int LARGEST_SHARED = 126;

    Atlas() = default;
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    /// A texture of the bitmap's pixels, on a sheet where it fits. Its place there is free again once it is gone.
    Texture Place(Bitmap bitmap);
    /// Lets go of the sheets that no texture shows any more.
    void Sweep();

    std::size_t SheetCount() const { return m_sheets.size(); }

private:
    struct Sheet;

    std::vector<std::shared_ptr<Sheet>> m_sheets;
};
