// Pixels on their way to the screen, or already there.
#pragma once

#include "engine/base/geometry.h"
#include "engine/graphics/bitmap.h"

#include <memory>
#include <span>

class Texture
{
public:
    struct Change
    {
        std::uint64_t version;
        /// In its pixels from the top left.
        Rect area;
    };

    explicit Texture(Bitmap bitmap) { Replace(std::move(bitmap)); }
    /// The pixels at `place` of `sheet`, in its pixels from the top left, for as long as it holds `hold`.
    Texture(std::shared_ptr<Texture> sheet, Rect place, std::shared_ptr<void> hold);

    /// New pixels, such as a video's next frame. Not for a part of a sheet.
    void Replace(Bitmap bitmap);
    /// New pixels for a rectangle of it, its corner `left` and `top` pixels from the top left.
    void Paste(Bitmap bitmap, int left, int top);
    /// Pixels still to be pasted in `area` aren't needed any more.
    void DropPastesWithin(const Rect& area);

    Vec2 Size() const;
    /// No pixel is see-through, as of its last Replace.
    bool IsOpaque() const { return m_bitmap.opaque; }
    /// Differs between any two textures, and after every Replace or Paste.
    std::uint64_t Version() const { return m_version; }
    /// Whether Changes can tell what changed since it had that version: a Replace changes all of it.
    bool KnowsChangesSince(std::uint64_t version) const { return version >= m_changesKnownSince; }
    /// The pastes made since it had that version, the oldest first.
    std::span<const Change> ChangesSince(std::uint64_t version) const;

    /// What the window draws from: this texture, or the sheet that it is a part of.
    Texture& Drawn() { return m_sheet ? *m_sheet : *this; }
    /// A point in fractions of this texture from the top left, in fractions of the one drawn.
    Vec2 InDrawn(Vec2 point) const;

private:
    friend class Window;

    struct Pasted
    {
        Bitmap bitmap;
        int left;
        int top;
    };

    /// The window frees the pixels once it has uploaded them.
    Bitmap m_bitmap;
    std::vector<Pasted> m_pasted;
    std::shared_ptr<void> m_uploaded;
    std::uint64_t m_version = 0;
    std::vector<Change> m_changes;
    std::uint64_t m_changesKnownSince = 0;

    std::shared_ptr<Texture> m_sheet;
    Rect m_place;
    std::shared_ptr<void> m_hold;
};
