// Reads the lists that describe the tile art, and writes the results.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace TileArt
{
/// Leaves out empty lines and those that start with '#'. Throws when the file can't be read.
std::vector<std::vector<std::string>> ReadWordsByLine(const std::filesystem::path& file);

/// Makes the file's folder if need be. Throws when the file can't be written.
void WriteText(const std::filesystem::path& file, const std::string& text);
} // namespace TileArt
