// Installs the desktop's form of every platform service.
#pragma once

namespace Zelmor::Glinterra
{
struct AppOptions;
class Settings;

/// Throws when the data folder can't be used, or when a setting has a value that its service doesn't know.
void InstallPlatform(const AppOptions& options, const Settings& settings);

/// Otherwise the built-in one serves.
bool HasRemoteGameServer(const Settings& settings);
} // namespace Zelmor::Glinterra
