#include "scenes/main/how_to_screen.h"

#include "meta/menu/how_to_panel.h"
#include "meta/menu/main.h"
#include "scenes/kit/kit.h"

namespace Zelmor::Glinterra
{
void BuildHowToScreen(const MenuParts& menu)
{
    auto [panel, body] =
        kit::Dialog(menu.root, "HowTo", LocalizationKey::title_howtoplay, {.entrance = kit::Entrance::None});
    auto& howTo = panel.Add<HowToPanel>();
    menu.main.howToPanel = howTo;
    menu.main.howToButton->clicked.Subscribe(howTo, [&howTo] { howTo.OnOffPanel(true); });
    kit::CloseButton(body).clicked.Subscribe(howTo, [&howTo] { howTo.OnOffPanel(false); });
    kit::Text(body, LocalizationKey::moves_info1);
    howTo.freezeBoosterRow = kit::Text(body, LocalizationKey::boosters_info5).Owner();
}
} // namespace Zelmor::Glinterra
