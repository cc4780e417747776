#include "game/art/tile_art.h"

#include "engine/base/assets.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

namespace Zelmor::Glinterra
{
namespace
{
// The name may come from the saved game, and must not lead out of the folder.
bool IsPlainName(std::string_view name)
{
    return std::ranges::all_of(name, [](char letter) { return letter >= 'a' && letter <= 'z'; });
}
} // namespace

std::vector<Picture> LoadTileSet(std::string_view name)
{
    const std::string index = fmt::format("pictures/tiles/{}.txt", name);
    if (!IsPlainName(name) || !Assets::Exists(index))
        return {};

    std::vector<Picture> pictures;
    std::istringstream lines(Assets::Read(index));
    for (std::string line; std::getline(lines, line);)
        pictures.push_back(line.starts_with("tiles/") ? Picture(line) : Picture::Emoji(line));
    return pictures;
}

std::vector<Picture> LoadAvatars()
{
    return LoadTileSet("avatars");
}
} // namespace Zelmor::Glinterra
