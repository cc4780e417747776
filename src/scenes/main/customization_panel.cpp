/*
 * Builds the panel with its three scrolling tab pages and connects it to the menu. It is shown and
 * hidden through its canvas, which main also receives: the home screen's button opens it through
 * main, while the back button and the back action only disable the canvas. The home screen's parts
 * have to exist before this runs.
 */
#include "scenes/main/customization_panel.h"

#include "engine/ui/control.h"
#include "meta/menu/main.h"
#include "scenes/kit/kit.h"
#include "scenes/main/item_grids.h"

namespace Zelmor::Glinterra
{
namespace
{
constexpr float TABS_HEIGHT = 112;

/// A tab's page: a list that scrolls under the tabs.
Object& AddPage(Object& pages, Object& tabs, std::string name, PhraseKey caption)
{
    // The tab is given the whole page, but callers get the list's content, so what they add
    // scrolls.
    Object& page = pages.AddChild(std::move(name)).Stretch();
    kit::Tab(tabs, caption, page);
    return kit::ScrollList(page).content;
}

} // namespace

void BuildCustomizationPanel(const MenuParts& menu)
{
    auto [panel, body] = kit::Page(menu.root, "Customization", kit::Backdrop::None);
    Canvas& canvas = kit::HideByCanvas(panel);
    // The chosen background, so that a choice shows at once.
    Object& backdrop = panel.AddChild("Background").Stretch();
    // It was added after the body and would otherwise be drawn over it.
    backdrop.MoveToBack();
    backdrop.Add<TouchTarget>();
    menu.main.backgrounds.emplace_back(kit::Scenery(backdrop));

    menu.main.customizationPanel = panel;
    menu.main.customizationPanelCanvas = canvas;
    menu.home.customizationButton.clicked.Subscribe(menu.main, &Zelmor_Main::OpenCustomizationPanel);

    kit::TitleBar(body, LocalizationKey::title_customize);
    kit::BackButton(body).clicked.Subscribe(canvas, [&canvas] { canvas.SetEnabled(false); });
    kit::CloseOnBack(canvas);

    Object& tabs = kit::TabBar(body);
    tabs.Pin(Anchor::TOP, {0, -kit::TITLE_BAR_HEIGHT});
    // The pages start below both the title bar and the tabs, so a list never begins underneath
    // them.
    Object& pages = body.AddChild("Pages").Stretch({.top = kit::TITLE_BAR_HEIGHT + TABS_HEIGHT});

    Object& tileSets = AddPage(pages, tabs, "TileSets", LocalizationKey::tab_tiles);
    // Added to the list ahead of the grid, so the hint scrolls away with the tiles.
    kit::Text(tileSets, LocalizationKey::info_choosetiles, TextRole::Outlined);
    BuildTileSetGrid(tileSets);
    BuildBackgroundGrid(AddPage(pages, tabs, "Backgrounds", LocalizationKey::tab_backgrounds));
    BuildAvatarGrid(AddPage(pages, tabs, "Avatars", LocalizationKey::tab_avatars));
}
} // namespace Zelmor::Glinterra
