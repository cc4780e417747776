// The window: it shows draw lists and reports what the player does.
#pragma once

#include "engine/graphics/bitmap.h"
#include "engine/graphics/damage.h"
#include "engine/input/input_event.h"

#include <optional>
#include <span>

class Texture;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;
union SDL_Event;

class Window
{
public:
    enum class Kind
    {
        OnScreen,
        /// Needs no display, and gives the same pixels.
        OffScreen,
    };

    struct Options
    {
        Kind kind = Kind::OnScreen;
        std::string title;
        /// Without one, a portrait window that fits the desktop.
        std::optional<Vec2> size;
        /// Acts as a window that has lost its pixels after each frame that it shows, as on most graphics cards.
        bool forgetsPixels = false;
    };

    /// Throws when there is no display.
    explicit Window(const Options& options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Lets the heap keep the memory that the renderer takes anew for each frame, in place of giving it back to the
    /// system after each. Every window does it; it holds for the whole process.
    static void KeepFramesMemory();

    Vec2 PixelSize() const;
    void SetIcon(Bitmap icon);
    void BringToFront();
    void CopyToClipboard(const std::string& text);
    /// Brings up the input method while a text input has the focus.
    void SetTyping(bool typing);

    void PollEvents(std::vector<InputEvent>& events);
    /// The window was uncovered or resized since it was last drawn.
    bool NeedsRedraw() const { return m_needsRedraw; }

    enum class Pace
    {
        Full,
        /// A change to a small part of the window waits a frame, and is drawn with the next.
        HalfForSmallChanges,
    };

    /// Draws again what differs from the list shown before, or all of it when the window asks for that. Tells whether
    /// it drew.
    bool Present(const DrawList& list, Pace pace = Pace::Full);
    /// Draws the list whole where frames are drawn, and reads it back.
    Bitmap Capture(const DrawList& list);
    /// What the last Present put on the window. Off screen only: a window on screen may have swapped it away.
    Bitmap Shown();
    int FramesDrawnInPart() const { return m_framesDrawnInPart; }
    /// Whether its renderer gives the same pixels when it draws a part of a frame again: where not, each is drawn
    /// whole.
    bool DrawsInPart() const { return m_drawsInPart; }

private:
    /// What shows where nothing is drawn, as 0xAARRGGBB.
    static constexpr std::uint32_t BACKGROUND = 0xff121a36;

    void SetDrawColor(std::uint32_t color);
    static std::span<const DrawList::Vertex> CornersOf(const DrawList& list, const DrawList::Batch& batch);
    static SDL_Rect ClipOf(const DrawList::Batch& batch);
    void DrawTriangles(const DrawList::Batch& batch, const SDL_Rect& clip, std::span<const DrawList::Vertex> corners);
    /// All of the current target without an area.
    void FillBackground(const SDL_Rect* area);
    void Render(const DrawList& list);
    bool DrawsTheSameInPart();
    /// Whether what a frame leaves in the window is still there to draw the next one on.
    bool KeepsPixels();
    /// Where a frame is drawn: the window's own pixels, or the picture that stands in for them.
    SDL_Texture* FrameTarget();
    /// Brings the window's pixels up to the list, drawing only what changed where it can.
    bool DrawChanges(const DrawList& list, Pace pace);
    void RenderWithin(const DrawList& list, const Rect& area);
    Bitmap ReadPixels();
    SDL_Texture* Upload(Texture& texture);
    std::optional<InputEvent> Translate(const SDL_Event& event);
    Vec2 ToPixels(int x, int y) const;

    std::shared_ptr<SDL_Window> m_window;
    std::shared_ptr<SDL_Renderer> m_renderer;
    bool m_needsRedraw = true;
    bool m_quitForLoss = false;

    bool m_drawsInPart = false;
    bool m_keepsPixels = false;
    /// What the window shows, for a window that doesn't keep it.
    std::shared_ptr<SDL_Texture> m_picture;
    /// The list whose pixels the window holds. Its textures may be gone.
    DrawList m_shown;
    Vec2 m_shownSize;
    Damage m_damage;
    int m_framesDrawnInPart = 0;
    bool m_waited = false;
};
