#include "engine/backend/window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b)
{
    SDL_Rect both{};
    return SDL_IntersectRect(&a, &b, &both) == SDL_TRUE ? both : SDL_Rect{};
}

/// The share of the window below which a change may wait a frame.
constexpr float SMALL_CHANGE = 0.25f;

std::uint32_t PixelAt(SDL_Renderer* renderer, int x, int y)
{
    const SDL_Rect corner{x, y, 1, 1};
    std::uint32_t pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
    return pixel;
}
} // namespace

// Drawn without a graphics card, a copy of the whole window costs more than all the rest of a frame in which a little
// moved. Where the window keeps its pixels from one frame to the next, only the changes are drawn, straight into it.
// Where it swaps them away, as most graphics cards do, the changes go into a picture of its own, and the picture goes
// whole to the window.
bool Window::DrawsTheSameInPart()
{
    // The software renderer copies a pair of triangles that make a rectangle as a scaled picture, whose pixels move
    // with the clip: there, a frame drawn in part would differ from one drawn whole.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(m_renderer.get(), &info);
    return (info.flags & SDL_RENDERER_SOFTWARE) == 0;
}

bool Window::KeepsPixels()
{
    // Two frames, the first a shade off the second: a window that swaps between two or more sets of pixels shows the
    // first again, or neither.
    SDL_Renderer* renderer = m_renderer.get();
    for (const std::uint32_t color : {BACKGROUND ^ 1, BACKGROUND})
    {
        SetDrawColor(color);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    }
    return PixelAt(renderer, 0, 0) == BACKGROUND;
}

SDL_Texture* Window::FrameTarget()
{
    SDL_Renderer* renderer = m_renderer.get();
    const Vec2 size = PixelSize();
    const bool resized = size != std::exchange(m_shownSize, size);
    m_needsRedraw |= resized;
    if (m_keepsPixels)
        return nullptr;
    if (!m_picture || resized)
        m_picture.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                          static_cast<int>(size.x), static_cast<int>(size.y)),
                        [renderer = std::weak_ptr(m_renderer)](SDL_Texture* picture) {
                            if (picture && !renderer.expired())
                                SDL_DestroyTexture(picture);
                        });
    auto* picture = static_cast<SDL_Texture*>(m_picture.get());
    SDL_SetRenderTarget(renderer, picture);
    return picture;
}

bool Window::DrawChanges(const DrawList& list, Pace pace)
{
    SDL_Renderer* renderer = m_renderer.get();
    SDL_Texture* target = FrameTarget();

    // Uncovered, resized or its contents lost, the window has nothing of the last frame left to build on.
    bool whole = m_needsRedraw;
    if (!whole)
    {
        m_damage.Find(m_shown, list, {{0, 0}, m_shownSize});
        whole = m_damage.IsWhole();
    }
    const bool waits = pace == Pace::HalfForSmallChanges && !whole && m_damage.Share() < SMALL_CHANGE && !m_waited;
    m_waited = waits;
    if (waits)
    {
        if (target)
            SDL_SetRenderTarget(renderer, nullptr);
        return false;
    }
    if (whole || !m_drawsInPart)
        Render(list);
    else
    {
        for (const Rect& area : m_damage.Areas())
            RenderWithin(list, area);
        m_framesDrawnInPart += m_damage.IsEmpty() ? 0 : 1;
    }
    m_shown = list;

    if (target)
    {
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_SetTextureBlendMode(target, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer, target, nullptr, nullptr);
    }
    return true;
}

void Window::RenderWithin(const DrawList& list, const Rect& area)
{
    const auto pixel = [](float position) { return static_cast<int>(std::lround(position)); };
    const SDL_Rect within{pixel(area.min.x), pixel(area.min.y), pixel(area.Size().x), pixel(area.Size().y)};
    const std::optional<int> covering = m_damage.Covering(area);
    if (!covering)
        FillBackground(&within);

    // Each batch that reaches into the area goes whole, clipped to it: a renderer may draw a pair of triangles that
    // make a rectangle as one copy, and a part of the batch could pair them otherwise than the whole frame does.
    int triangle = 0;
    for (const DrawList::Batch& batch : list.Batches())
    {
        const int first = triangle;
        triangle += batch.count / 3;
        if (triangle <= covering.value_or(0))
            continue;
        bool reaches = false;
        for (int each = std::max(first, covering.value_or(0)); each < triangle && !reaches; ++each)
            reaches = m_damage.Touches(each, area);
        const SDL_Rect clip = Intersection(ClipOf(batch), within);
        if (reaches && !SDL_RectEmpty(&clip))
            DrawTriangles(batch, clip, CornersOf(list, batch));
    }
}

Bitmap Window::Capture(const DrawList& list)
{
    // Drawn where frames are, so that it gives their pixels; the next frame starts from it.
    SDL_Texture* target = FrameTarget();
    Render(list);
    m_shown = list;
    Bitmap captured = ReadPixels();
    if (target)
        SDL_SetRenderTarget(m_renderer.get(), nullptr);
    return captured;
}

Bitmap Window::Shown()
{
    if (!m_picture)
        return ReadPixels();
    SDL_SetRenderTarget(m_renderer.get(), static_cast<SDL_Texture*>(m_picture.get()));
    Bitmap shown = ReadPixels();
    SDL_SetRenderTarget(m_renderer.get(), nullptr);
    return shown;
}
