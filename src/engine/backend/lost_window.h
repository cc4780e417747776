// Notices a window that another program has destroyed under the game, so that the game quits instead of being ended.
#pragma once

struct SDL_Window;

namespace LostWindow
{
/// From now on an error that the display reports about this window marks it lost, in place of ending the program.
void Watch(SDL_Window* window);
/// Whether the display has told of the window's loss. Nothing should be drawn in a lost window.
bool IsLost();
/// Takes in the display's answers to all that was asked of it so far, while the watch still holds, and ends the watch.
/// Called after the window is destroyed and before the display is closed, whose own handler would end the program.
void Settle();
} // namespace LostWindow
