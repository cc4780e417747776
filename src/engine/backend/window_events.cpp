/*
 * Drains SDL's queue once per PollEvents call and turns what the game cares about into
 * InputEvents, dropping the rest. Mouse and touch positions both leave here in the renderer's
 * pixels, though SDL reports them in different units. Some events also mark the window for
 * redrawing, whether or not they yield an input.
 */
#include "engine/backend/window.h"

#include "engine/backend/lost_window.h"

#include <SDL.h>

#include <utility>

using enum InputEvent::Kind;

namespace
{
// Presses, moves and the wheel share it, so a drag keeps one pointer id.
constexpr int MOUSE_ID = -1;

std::optional<InputEvent> TranslateKey(const SDL_KeyboardEvent& key)
{
    switch (key.keysym.sym)
    {
    case SDLK_BACKSPACE: return InputEvent{Backspace};
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return InputEvent{Enter};
    case SDLK_ESCAPE:
    // Holding the key goes back once, while a held Backspace goes on deleting.
    case SDLK_AC_BACK: return key.repeat ? std::nullopt : std::optional(InputEvent{Back});
    default: return std::nullopt;
    }
}

std::optional<InputEvent> TranslateFocus(const SDL_WindowEvent& change)
{
    switch (change.event)
    {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED: return InputEvent{Pause};
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED: return InputEvent{Resume};
    default: return std::nullopt;
    }
}
} // namespace

// The loss is checked after the queue is drained, as pumping events may be what reveals it. The
// exchange runs only once the window is lost, so Quit is added for it a single time.
void Window::PollEvents(std::vector<InputEvent>& events)
{
    for (SDL_Event event; SDL_PollEvent(&event);)
        if (auto translated = Translate(event))
            events.push_back(std::move(*translated));
    // Destroyed by another program: the game quits as when the player closes it.
    if (LostWindow::IsLost() && !std::exchange(m_quitForLoss, true))
        events.push_back(InputEvent{Quit});
}

// On a dense screen the window has more pixels than the points in which the mouse moves.
Vec2 Window::ToPixels(int x, int y) const
{
    int width = 1;
    SDL_GetWindowSize(m_window.get(), &width, nullptr);
    // With 540 points across 1080 pixels the factor is 2, and (100, 50) becomes (200, 100). The
    // width's ratio serves both axes.
    return Vec2{static_cast<float>(x), static_cast<float>(y)} * (PixelSize().x / static_cast<float>(width));
}

std::optional<InputEvent> Window::Translate(const SDL_Event& event)
{
    const auto mouse = [&](InputEvent::Kind kind) {
        const auto button = event.button.button == SDL_BUTTON_LEFT ? PointerButton::Primary : PointerButton::Secondary;
        return InputEvent{kind, ToPixels(event.button.x, event.button.y), MOUSE_ID, button};
    };
    const auto finger = [&](InputEvent::Kind kind) {
        // SDL gives touches as fractions of the window: (0.5, 0.25) in 1080x1920 is (540, 480).
        return InputEvent{kind, PixelSize() * Vec2{event.tfinger.x, event.tfinger.y},
                          static_cast<int>(event.tfinger.fingerId)};
    };

    switch (event.type)
    {
    case SDL_MOUSEBUTTONDOWN: return mouse(PointerDown);
    case SDL_MOUSEBUTTONUP: return mouse(PointerUp);
    case SDL_MOUSEMOTION: return InputEvent{PointerMove, ToPixels(event.motion.x, event.motion.y), MOUSE_ID};
    case SDL_MOUSEWHEEL:
        return InputEvent{Wheel, ToPixels(event.wheel.mouseX, event.wheel.mouseY), MOUSE_ID, {}, event.wheel.preciseY};
    case SDL_FINGERDOWN: return finger(PointerDown);
    case SDL_FINGERMOTION: return finger(PointerMove);
    case SDL_FINGERUP: return finger(PointerUp);
    case SDL_TEXTINPUT: return InputEvent{.kind = Text, .text = event.text.text};
    case SDL_KEYDOWN: return TranslateKey(event.key);
    // Set before translating, so that even a change yielding no input causes a redraw.
    case SDL_WINDOWEVENT: m_needsRedraw = true; return TranslateFocus(event.window);
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET: m_needsRedraw = true; return std::nullopt;
    case SDL_QUIT: return InputEvent{Quit};
    default: return std::nullopt;
    }
}
