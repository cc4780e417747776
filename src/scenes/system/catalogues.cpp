/*
 * Creates the avatar and background managers as children of the given parent and fills their
 * picture lists.
 */
#include "scenes/system/catalogues.h"

#include "game/art/tile_art.h"
#include "game/state/data.h"
#include "meta/items/avatar_manager.h"
#include "meta/items/background_manager.h"

namespace Zelmor::Glinterra
{
void BuildCatalogues(Object& parent)
{
    parent.AddChild("Avatars").Add<AvatarManager>().avatars = LoadAvatars();

    auto& catalogue = parent.AddChild("Backgrounds").Add<BackgroundManager>();
    // Background numbers start at 1 and the list at 0, so number 1 is found at index 0.
    for (int number = 1; number <= Data::TOTAL_BACKGROUND_COUNT; ++number)
        catalogue.backgrounds.emplace_back("backgrounds/" + BackgroundManager::IdOf(number));
}
} // namespace Zelmor::Glinterra
