// Log lines for developers, which a release build drops.
#pragma once

#include "engine/base/log.h"

namespace PreferenceUtils::MyDebug
{
inline void LogConsoleInEditor([[maybe_unused]] std::string_view message)
{
#ifndef NDEBUG
    Log::Write(Log::Level::Info, message);
#endif
}
} // namespace PreferenceUtils::MyDebug
