// The background and the tile set of a level.
#include "game/level/level_generator.h"

#include "engine/base/random.h"
#include "game/board/board_manager.h"
#include "game/board/tile.h"
#include "game/hud/ui_manager.h"
#include "game/state/data.h"
#include "meta/items/background_manager.h"

#include <algorithm>

namespace Zelmor::Glinterra
{
using namespace Data::ConstStrings;

namespace
{
/// For the first levels, from level 1.
constexpr auto PREFERRED_TILE_SETS =
    std::to_array<std::string_view>({ICECREAM, MAKEUP, FRUITS, SEAANIMALS, CAKES, EMOJI, ANIMALS, OFFICE, CACTUS,
                                     FRUITS, ICECREAM, MAKEUP, EMOJI, CACTUS, SEAANIMALS});

// Drops blank entries and falls back to the default sets, as SetTileSkins indexes the result and
// needs at least one name in it.
std::vector<std::string> AvailableTileSets()
{
    std::vector<std::string> sets = Data::TileCustomId();
    std::erase(sets, "");
    return sets.empty() ? Data::DefaultTileSets() : sets;
}

// The preferred set counts only if it is in the list and a non-empty string is stored under its
// name; otherwise the index is random.
int GetTileSetIndexIfAvailable(const std::vector<std::string>& sets, std::string_view name)
{
    const auto found = std::ranges::find(sets, name);
    if (found == sets.end() || Data::LoadString(name).empty())
        return Random::Shared().Range(0, static_cast<int>(sets.size()));
    return static_cast<int>(found - sets.begin());
}

int GetRandomTileSetIndex(const std::vector<std::string>& sets)
{
    const int level = Data::CurrentLevel();
    // Level 1 takes entry 0 and level 15 the last one; from level 16 on, the choice is random.
    if (level >= 1 && level <= std::ssize(PREFERRED_TILE_SETS))
        return GetTileSetIndexIfAvailable(sets, PREFERRED_TILE_SETS[level - 1]);
    return Random::Shared().Range(0, static_cast<int>(sets.size()));
}
} // namespace

Picture Zelmor_LevelGenerator::GetTileSprite(std::string_view tileSet, int order) const
{
    const TileSkins* skins = FindTileSkins(tileSet);
    return skins && order >= 0 && order < std::ssize(skins->tileSprites) ? skins->tileSprites[order] : Picture();
}

void Zelmor_LevelGenerator::SetCustomization() const
{
    if (Data::IsTutorial())
        return;
    SetBackground();
    SetTileSkins();
}

void Zelmor_LevelGenerator::SetBackground() const
{
    // An empty picture counts as false here and leaves the scene's background as it is.
    if (const Picture picture = BackgroundManager::Instance()->GetSelectedBackground())
        Data::UiManager->SetBackground(picture);
}

void Zelmor_LevelGenerator::SetTileSkins() const
{
    const std::string key = Data::SaveTileSkin();
    std::string tileSet;
    // A stored choice is used again, which keeps the look when a level is reloaded; a duel picks
    // anew each time.
    if (Data::IsExist(key) && !Data::IsDuel())
    {
        tileSet = Data::LoadString(key);
    }
    else
    {
        const std::vector<std::string> sets = AvailableTileSets();
        tileSet = sets[GetRandomTileSetIndex(sets)];
        // A name without skins isn't stored, so it doesn't become the lasting choice.
        if (FindTileSkins(tileSet))
            Data::Save(key, tileSet);
    }

    for (const auto& tile : boardManager->GridTiles())
    {
        // Ids start at 1 and pictures at 0, so tile number 5 takes picture 4. If the set is
        // unknown or too short, the tile keeps the picture it has.
        if (const Picture picture = GetTileSprite(tileSet, tile->Number() - 1))
            tile->SetPicture(picture);
    }
}

const Zelmor_LevelGenerator::TileSkins* Zelmor_LevelGenerator::FindTileSkins(std::string_view id) const
{
    const auto found = std::ranges::find(_tileSkins, id, &TileSkins::id);
    return found == _tileSkins.end() ? nullptr : &*found;
}
} // namespace Zelmor::Glinterra
