#include "scenes/kit/parts/dialog_sheet.h"

#include <algorithm>

namespace kit
{
void DialogSheet::OnLateUpdate()
{
    // Also the room that the close button stands out by.
    constexpr float CLEARANCE = 32;

    const float room = Owner().Parent()->Size().y - 2 * CLEARANCE;
    const float scale = room / std::max(Owner().Size().y, room);
    if (scale != Owner().Scale().y)
        Owner().SetScale(scale);
}
} // namespace kit
