// Waiting for real network traffic while the game's frames go on.
#pragma once

#include <functional>

/// Runs frames until the condition holds, and tells whether it came to that within 30 real seconds.
bool RunFramesUntil(const std::function<bool()>& condition);
