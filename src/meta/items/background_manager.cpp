/*
 * Finds background pictures by number or by the stored id.
 */
#include "meta/items/background_manager.h"

#include "game/state/data.h"

#include <algorithm>

namespace Zelmor::Glinterra
{
void BackgroundManager::OnCreate()
{
    SingletonBehaviour::OnCreate();
    if (!IsDoomed())
        Owner().KeepAcrossScenes();
}

std::string BackgroundManager::IdOf(int number)
{
    return "bg" + std::to_string(number);
}

Picture BackgroundManager::GetBackground(int number) const
{
    return number >= 1 && number <= std::ssize(backgrounds) ? backgrounds[number - 1] : Picture();
}

Picture BackgroundManager::GetSelectedBackground() const
{
    // The stored id is compared with each picture's name, so reordering the catalogue keeps the
    // player's choice, while renaming a picture loses it.
    const auto found = std::ranges::find(backgrounds, Data::BackgroundId(), &Picture::Name);
    return found != backgrounds.end() ? *found : Picture();
}
} // namespace Zelmor::Glinterra
