/*
 * Replaces the page's level positions with those of the buttons, and leaves the page alone while
 * either handle is unset.
 */
#include "meta/map/position_setter.h"

#include "engine/ui/image.h"

namespace Zelmor::Glinterra
{
void PositionSetter::SetPositions()
{
    if (!data || !levelButtons)
        return;
    // Without this a second call would append the same places again.
    data->levelPositions.clear();
    for (const auto& button : levelButtons->Children())
        if (button->Find<Image>())
            data->levelPositions.push_back(button->Position());
}
} // namespace Zelmor::Glinterra
