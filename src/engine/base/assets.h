// Finds and reads the files packaged with the game.
#pragma once

#include <string>
#include <string_view>

namespace Assets
{
/// The full path of a packaged file, such as "pictures/ui/star.svg".
std::string PathOf(std::string_view name);

bool Exists(std::string_view name);

/// Throws std::runtime_error, naming the file, when it can't be read.
std::string Read(std::string_view name);
} // namespace Assets
