// The running program, as the game sees it.
#pragma once

#include <string_view>

namespace Application
{
/// Ends the program after this frame, as closing the window does.
void Quit();
/// False before the engine exists and once it has begun to shut down.
bool IsRunning();
/// The window is minimised or has lost the focus. Frames go on, but game time stands still.
bool IsPaused();
void SetTargetFrameRate(int framesPerSecond);
void BringToFront();
void CopyToClipboard(std::string_view text);
} // namespace Application
