/*
 * Reads text files as lists of words and writes whole files, throwing when a file can't be opened
 * or written.
 */
#include "tile_art/text_file.h"

#include <fstream>
#include <iterator>
#include <sstream>

namespace TileArt
{
std::vector<std::vector<std::string>> ReadWordsByLine(const std::filesystem::path& file)
{
    std::ifstream input(file);
    if (!input)
        throw std::runtime_error("Can't read " + file.string());

    std::vector<std::vector<std::string>> lines;
    for (std::string line; std::getline(input, line);)
    {
        std::istringstream stream(line);
        std::vector<std::string> words{std::istream_iterator<std::string>(stream), {}};
        // Words are split at whitespace, so an indented '#' also drops the line, while a '#' that
        // starts a later word is kept.
        if (!words.empty() && !words.front().starts_with('#'))
            lines.push_back(std::move(words));
    }
    return lines;
}

void WriteText(const std::filesystem::path& file, const std::string& text)
{
    std::filesystem::create_directories(file.parent_path());
    // The flush forces buffered text out before the stream is tested; an error during the
    // destructor's close would go unnoticed.
    if (!(std::ofstream(file) << text << std::flush))
        throw std::runtime_error("Can't write " + file.string());
}
} // namespace TileArt
