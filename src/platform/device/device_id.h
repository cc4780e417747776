// The random id that stands for this installation.
#pragma once

#include <string>

namespace platform
{
/// The id kept in the data folder. A missing or damaged one is made anew, readable by its owner only.
std::string LoadOrCreateDeviceId(const std::string& dataFolder);
} // namespace platform
