// The window: it shows draw lists and reports what the player does.
#pragma once

#include "engine/graphics/bitmap.h"
#include "engine/input/input_event.h"

#include <optional>

class DrawList;
class Texture;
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
    };

    /// Throws when there is no display.
    explicit Window(const Options& options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    Vec2 PixelSize() const;
    void SetIcon(Bitmap icon);
    void BringToFront();
    void CopyToClipboard(const std::string& text);
    /// Brings up the input method while a text input has the focus.
    void SetTyping(bool typing);

    void PollEvents(std::vector<InputEvent>& events);
    /// The window was uncovered or resized since it was last drawn.
    bool NeedsRedraw() const { return m_needsRedraw; }

    void Present(const DrawList& list);
    Bitmap Capture(const DrawList& list);

private:
    void Render(const DrawList& list);
    SDL_Texture* Upload(Texture& texture);
    std::optional<InputEvent> Translate(const SDL_Event& event);
    Vec2 ToPixels(int x, int y) const;

    std::shared_ptr<SDL_Window> m_window;
    std::shared_ptr<SDL_Renderer> m_renderer;
    bool m_needsRedraw = true;
    bool m_quitForLoss = false;
};
