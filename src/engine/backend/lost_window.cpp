#include "engine/backend/lost_window.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <atomic>

namespace LostWindow
{
namespace
{
std::atomic<bool> lost = false;

#if defined(SDL_VIDEO_DRIVER_X11)
std::atomic<::Window> watched = 0;
Display* display = nullptr;
XErrorHandler previous = nullptr;

// Xlib's own handler ends the program at the first error. Once another program has destroyed the window, SDL's event
// pump and the renderer still name it until the game has quit, and each time the display answers with an error.
int OnError(Display* from, XErrorEvent* error)
{
    if (watched != 0 && error->resourceid == watched)
    {
        lost = true;
        return 0;
    }
    return previous ? previous(from, error) : 0;
}
#endif
} // namespace

void Watch([[maybe_unused]] SDL_Window* window)
{
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    watched = info.info.x11.window;
    display = info.info.x11.display;
    lost = false;
    if (const XErrorHandler replaced = XSetErrorHandler(OnError); replaced != OnError)
        previous = replaced;
#endif
}

bool IsLost()
{
    return lost;
}

void Settle()
{
#if defined(SDL_VIDEO_DRIVER_X11)
    if (display)
        XSync(display, False);
    display = nullptr;
    watched = 0;
#endif
}
} // namespace LostWindow
