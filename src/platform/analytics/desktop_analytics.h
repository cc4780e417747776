// The desktop's analytics services and crash reporter: each writes what it is told to a file, and sends nothing.
#pragma once

#include <string>

namespace platform
{
/// Installs FirebaseAnalytics, FacebookSdk, AdjustSdk and CrashReporter. Their files go to "<dataFolder>/analytics".
void InstallDesktopAnalytics(const std::string& dataFolder);
} // namespace platform
