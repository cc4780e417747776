// The ten achievements: the game's key for each, and the id that the achievements service knows it by.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

namespace Zelmor::Glinterra
{
/// The names are the keys.
enum class Achievement
{
    first_connection,
    island_hopper,
    star_gatherer,
    fresh_look,
    map_explorer,
    tile_collector,
    helping_hand,
    star_master,
    glinterra,
    apex_duellist,
};

namespace AchievementIds
{
/// In the order of the enumeration.
inline constexpr auto KEYS =
    std::to_array<std::string_view>({"first_connection", "island_hopper", "star_gatherer", "fresh_look", "map_explorer",
                                     "tile_collector", "helping_hand", "star_master", "glinterra", "apex_duellist"});

std::string_view KeyOf(Achievement achievement);

/// A key that the settings don't list is its own id.
std::string IdOf(std::string_view key);
void Configure(std::map<std::string, std::string> idsByKey);
} // namespace AchievementIds
} // namespace Zelmor::Glinterra
