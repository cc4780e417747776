// Hands links to the desktop's browser, mail program or whatever else handles them.
#pragma once

#include <string>

namespace platform
{
/// Whether a handler was started; it is not waited for. Links may come from a server, so they never pass
/// through a shell, and paths, options and "file:" links are refused.
bool LaunchLink(const std::string& url);
} // namespace platform
