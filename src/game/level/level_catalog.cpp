/*
 * Maps a level number and a player's group to a file name, using list lengths read once from a
 * text asset.
 */
#include "game/level/level_catalog.h"

#include "engine/base/assets.h"

#include <fmt/core.h>

#include <map>
#include <sstream>

namespace Zelmor::Glinterra::LevelCatalog
{
namespace
{
std::map<std::string, int, std::less<>> ReadCounts()
{
    std::map<std::string, int, std::less<>> counts;
    std::istringstream lines(Assets::Read("levels/counts.txt"));
    std::string list;
    // Reading stops at the first pair that doesn't parse, and lists that come only after it count
    // 0.
    for (int count = 0; lines >> list >> count;)
        counts[list] = count;
    return counts;
}
} // namespace

int Count(std::string_view list)
{
    static const auto COUNTS = ReadCounts();
    const auto found = COUNTS.find(list);
    return found == COUNTS.end() ? 0 : found->second;
}

int MainCount()
{
    return Count(MAIN_LIST);
}

int GroupLength(std::string_view group)
{
    if (group == MAIN_LIST || group == DUEL_LIST)
        return 0;
    return Count(group == "d" ? "c" : group);
}

std::string FileName(std::string_view list, int level)
{
    return fmt::format("levels/{}/{:03}.json", list, level);
}

// If "d" has 20 levels and "c" has 50, group "d" plays level 15 from its own list, level 30 from
// "c" and level 51 from the main list.
std::string FileFor(int level, std::string_view group)
{
    if (level > GroupLength(group))
        return FileName(MAIN_LIST, level);
    return FileName(level > Count(group) ? "c" : group, level);
}
} // namespace Zelmor::Glinterra::LevelCatalog
