// The packaged level files, and which of them a level number stands for.
#pragma once

#include <string>
#include <string_view>

namespace Zelmor::Glinterra::LevelCatalog
{
inline constexpr std::string_view MAIN_LIST = "main";
inline constexpr std::string_view DUEL_LIST = "duel";

/// The number of files in a list: "main", "duel" or a group from "a" to "g". 0 for any other name.
int Count(std::string_view list);
int MainCount();

/// How many levels a remote level group stands in for. Group "d" is as long as "c", which fills it up.
int GroupLength(std::string_view group);

/// The asset name of a list's level, counted from 1.
std::string FileName(std::string_view list, int level);

/// The asset name of a level for a player in a remote level group, which may be empty or unknown.
std::string FileFor(int level, std::string_view group);
} // namespace Zelmor::Glinterra::LevelCatalog
