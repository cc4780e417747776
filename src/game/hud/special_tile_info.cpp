/*
 * Fills and shows the panel, and keeps one OK subscription from Open to Hide.
 */
#include "game/hud/special_tile_info.h"

#include "engine/ui/control.h"
#include "engine/ui/label.h"

namespace Zelmor::Glinterra
{
void SpecialTileInfo::Open(std::string_view detail, Tracked& owner, std::function<void()> onOk)
{
    infoTxt->SetText(detail);
    panel->SetActive(true);
    m_okListener = okBtn->clicked.Subscribe(owner, std::move(onOk));
}

void SpecialTileInfo::ShowSample(int type) const
{
    for (std::size_t k = 0; k < samples.size(); ++k)
        samples[k]->SetActive(static_cast<int>(k) == type);
}

void SpecialTileInfo::Hide()
{
    panel->SetActive(false);
    // Otherwise OK would run this tile's callback again when the panel is shown for another.
    okBtn->clicked.Unsubscribe(m_okListener);
}
} // namespace Zelmor::Glinterra
