#include "engine/backend/window.h"

#include "engine/backend/lost_window.h"

#include "engine/graphics/draw_list.h"
#include "engine/graphics/texture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <malloc.h>
#include <stdexcept>

static_assert(sizeof(DrawList::Vertex) == sizeof(SDL_Vertex));

namespace
{
[[noreturn]] void Fail(const std::string& what)
{
    throw std::runtime_error(what + ": " + SDL_GetError());
}

void StartVideo(Window::Kind kind)
{
    if (kind == Window::Kind::OffScreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (kind == Window::Kind::OffScreen)
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail("There is no display to open a window on");

    // Left to itself SDL falls back on a driver that shows nothing, and the game would seem to hang.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
        throw std::runtime_error("There is no display to open a window on. Is DISPLAY or WAYLAND_DISPLAY set?");
}

Vec2 SizeThatFitsTheDesktop()
{
    SDL_Rect desktop{.h = 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const float sixteenths = std::floor(std::clamp(static_cast<float>(desktop.h) * 0.9f, 480.0f, 1280.0f) / 16);
    return Vec2{9, 16} * sixteenths;
}
} // namespace

Window::Window(const Options& options)
{
    StartVideo(options.kind);
    KeepFramesMemory();
    const bool onScreen = options.kind == Kind::OnScreen;
    const Vec2 size = options.size ? *options.size : SizeThatFitsTheDesktop();
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(size.x), static_cast<int>(size.y),
                                          onScreen ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0);
    if (!window)
        Fail("Can't open a window");
    m_window.reset(window, SDL_DestroyWindow);

    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, onScreen ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (!renderer)
        Fail("Can't draw in the window");
    m_renderer.reset(renderer, SDL_DestroyRenderer);
    // Not before: a renderer may make the window anew.
    LostWindow::Watch(window);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_StopTextInput();
    m_drawsInPart = DrawsTheSameInPart();
    m_keepsPixels = !options.forgetsPixels && KeepsPixels();
}

// Without a graphics card, the renderer builds each frame in memory that it takes anew in small blocks, some 64 KB a
// draw, and frees at the end. The allocator gave all of it back to the system after every frame, and faulting it in
// again took more time than drawing. The heap keeps this much spare at its top now; a new scene still gives it all back
// (RasterCache::Sweep).
//
// Setting the pad also stops the allocator from raising, by itself, the size from which it maps a block of its own
// from the system. Every picture's pixels of 128 KB or more were mapped, faulted in page by page and unmapped, and so
// was each layer of 2 MB that a background at 540x960 takes for a translucent group: some 9,000 faults each time a
// level was entered from the menu. Blocks up to the allocator's own highest limit come from the heap now, whose freed
// pages a new scene gives back as well.
void Window::KeepFramesMemory()
{
    constexpr int FRAME_MEMORY = 32 << 20;
    constexpr int LARGEST_HEAP_BLOCK = 32 << 20;
    mallopt(M_TOP_PAD, FRAME_MEMORY);
    mallopt(M_MMAP_THRESHOLD, LARGEST_HEAP_BLOCK);
}

Window::~Window()
{
    m_renderer.reset();
    m_window.reset();
    LostWindow::Settle();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 Window::PixelSize() const
{
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(m_renderer.get(), &width, &height);
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

void Window::SetIcon(Bitmap icon)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                              icon.width * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_SetWindowIcon(m_window.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::BringToFront()
{
    SDL_RestoreWindow(m_window.get());
    SDL_RaiseWindow(m_window.get());
}

void Window::CopyToClipboard(const std::string& text)
{
    SDL_SetClipboardText(text.c_str());
}

void Window::SetTyping(bool typing)
{
    if (typing != (SDL_IsTextInputActive() == SDL_TRUE))
        typing ? SDL_StartTextInput() : SDL_StopTextInput();
}

SDL_Texture* Window::Upload(Texture& texture)
{
    Bitmap& bitmap = texture.m_bitmap;
    if ((!bitmap.pixels.empty() || !texture.m_pasted.empty()) && !texture.m_uploaded)
    {
        // A renderer takes its textures with it, so one that has outlived it has nothing left to free.
        const auto destroy = [renderer = std::weak_ptr(m_renderer)](SDL_Texture* uploaded) {
            if (uploaded && !renderer.expired())
                SDL_DestroyTexture(uploaded);
        };
        texture.m_uploaded.reset(SDL_CreateTexture(m_renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                                   bitmap.width, bitmap.height),
                                 destroy);
    }
    auto* uploaded = static_cast<SDL_Texture*>(texture.m_uploaded.get());
    if (!bitmap.pixels.empty())
    {
        SDL_UpdateTexture(uploaded, nullptr, bitmap.pixels.data(), bitmap.width * 4);
        bitmap.pixels = std::vector<std::uint32_t>();
    }
    for (const Texture::Pasted& pasted : texture.m_pasted)
    {
        const SDL_Rect area{pasted.left, pasted.top, pasted.bitmap.width, pasted.bitmap.height};
        SDL_UpdateTexture(uploaded, &area, pasted.bitmap.pixels.data(), pasted.bitmap.width * 4);
    }
    texture.m_pasted = {};
    return uploaded;
}

std::span<const DrawList::Vertex> Window::CornersOf(const DrawList& list, const DrawList::Batch& batch)
{
    return std::span(list.Vertices())
        .subspan(static_cast<std::size_t>(batch.first), static_cast<std::size_t>(batch.count));
}

SDL_Rect Window::ClipOf(const DrawList::Batch& batch)
{
    const auto pixel = [](float position) { return static_cast<int>(std::lround(position)); };
    const int left = pixel(batch.clip.min.x);
    const int top = pixel(batch.clip.min.y);
    return {left, top, pixel(batch.clip.max.x) - left, pixel(batch.clip.max.y) - top};
}

void Window::DrawTriangles(const DrawList::Batch& batch, const SDL_Rect& clip,
                           std::span<const DrawList::Vertex> corners)
{
    SDL_Renderer* renderer = m_renderer.get();
    SDL_RenderSetClipRect(renderer, &clip);
    SDL_Texture* texture = batch.texture ? Upload(*batch.texture) : nullptr;
    if (texture)
    {
        const bool blends = batch.translucent || !batch.texture->m_bitmap.opaque;
        SDL_SetTextureBlendMode(texture, blends ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    }
    SDL_RenderGeometry(renderer, texture, reinterpret_cast<const SDL_Vertex*>(corners.data()),
                       static_cast<int>(corners.size()), nullptr, 0);
}

void Window::SetDrawColor(std::uint32_t color)
{
    const auto channel = [color](int shift) { return static_cast<std::uint8_t>(color >> shift); };
    SDL_SetRenderDrawColor(m_renderer.get(), channel(16), channel(8), channel(0), channel(24));
}

void Window::FillBackground(const SDL_Rect* area)
{
    SDL_Renderer* renderer = m_renderer.get();
    SDL_RenderSetClipRect(renderer, nullptr);
    SetDrawColor(BACKGROUND);
    if (!area)
    {
        SDL_RenderClear(renderer);
        return;
    }
    // A clear would ignore the clip and take all of it.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer, area);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

void Window::Render(const DrawList& list)
{
    FillBackground(nullptr);

    for (const DrawList::Batch& batch : list.Batches())
        DrawTriangles(batch, ClipOf(batch), CornersOf(list, batch));
}

bool Window::Present(const DrawList& list, Pace pace)
{
    if (LostWindow::IsLost())
        return false;
    if (!DrawChanges(list, pace))
        return false;
    SDL_RenderPresent(m_renderer.get());
    m_needsRedraw = false;
    return true;
}

Bitmap Window::ReadPixels()
{
    const Vec2 size = PixelSize();
    Bitmap bitmap{.width = static_cast<int>(size.x), .height = static_cast<int>(size.y), .opaque = true};
    bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
    SDL_RenderSetClipRect(m_renderer.get(), nullptr);
    if (SDL_RenderReadPixels(m_renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(),
                             bitmap.width * 4) != 0)
        Fail("Can't read the frame");
    for (std::uint32_t& pixel : bitmap.pixels)
        pixel |= 0xff000000;
    return bitmap;
}
