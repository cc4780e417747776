// Where the player's files lie unless an option says otherwise.
#pragma once

#include <string>

namespace Zelmor::Glinterra
{
std::string DefaultDataFolder();
std::string DefaultConfigFolder();
} // namespace Zelmor::Glinterra
