// Log lines meant for the editor's console alone.
#pragma once

#include <string_view>

namespace PreferenceUtils::MyDebug
{
/// The game has no editor, so this writes nothing, in every build.
inline void LogConsoleInEditor([[maybe_unused]] std::string_view message) {}
} // namespace PreferenceUtils::MyDebug
