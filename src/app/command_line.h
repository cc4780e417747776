// Reads the options of the game and of playtest.
#pragma once

#include "app/app_options.h"

#include <vector>

namespace Zelmor::Glinterra
{
/// An option that one program has beyond the common ones. `take` throws std::invalid_argument for a bad value.
struct ExtraOption
{
    std::string name;
    std::string valueName;
    std::string help;
    std::function<void(const std::string&)> take;
};

/// Gives the exit code when the program should end here: after --help, or after naming a bad option.
std::optional<int> ParseCommandLine(int argc, char** argv, std::string description, AppOptions& options,
                                    std::vector<ExtraOption> extras = {});
} // namespace Zelmor::Glinterra
