// The names under which the simulated opponent plays, from the packaged list.
#pragma once

#include <string>
#include <vector>

namespace Zelmor::Glinterra::AINameGenerator
{
struct NamesList
{
    std::vector<std::string> names;
};

/// Read on first use and kept for the run. A list that can't be read holds one name, so a duel always has one.
const NamesList& CurrentNamesList();
/// Draws one, uniformly, and keeps it as the latest.
std::string GetRandomName();
/// Empty before the first draw.
const std::string& LatestRandomName();
} // namespace Zelmor::Glinterra::AINameGenerator
