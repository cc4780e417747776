#include "scenes/main/customization_panel.h"

#include "meta/menu/main.h"
#include "scenes/kit/kit.h"
#include "scenes/main/item_grids.h"

namespace Zelmor::Glinterra
{
void BuildCustomizationPanel(const MenuParts& menu)
{
    auto [panel, body] = kit::Page(menu.root, "Customization");
    Canvas& canvas = kit::HideByCanvas(panel);
    menu.main.customizationPanel = panel;
    menu.main.customizationPanelCanvas = canvas;
    menu.home.customizationButton.clicked.Subscribe(menu.main, &Zelmor_Main::OpenCustomizationPanel);

    kit::TitleBar(body, LocalizationKey::title_customize);
    kit::BackButton(body).clicked.Subscribe(canvas, [&canvas] { canvas.SetEnabled(false); });
    Object& list = kit::ScrollList(body.AddChild("List").Stretch({.top = kit::TITLE_BAR_HEIGHT})).content;
    BuildTileSetGrid(list);
    BuildBackgroundGrid(list);
    BuildAvatarGrid(list);
}
} // namespace Zelmor::Glinterra
