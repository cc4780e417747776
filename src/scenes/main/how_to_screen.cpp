#include "scenes/main/how_to_screen.h"

#include "meta/menu/how_to_panel.h"
#include "meta/menu/main.h"
#include "scenes/game/special_tiles.h"
#include "scenes/kit/kit.h"

namespace Zelmor::Glinterra
{
namespace
{
/// Each page is as high as the highest, so that the card keeps its size from tab to tab.
constexpr float PAGE_HEIGHT = 790;
constexpr float PICTURE_SIZE = 64;
/// A special tile a little larger than the icons, so that the bomb's countdown reads.
constexpr float SAMPLE_SIZE = 110;

struct Line
{
    kit::Artwork picture;
    PhraseKey text;
};

Object& AddLine(Object& page, const Line& line)
{
    Object& row = kit::PlateRow(page);
    kit::Art(row, line.picture, PICTURE_SIZE);
    kit::FlexText(row, line.text, TextRole::Body, 3);
    return row;
}

/// A special tile as the board shows it, beside what it does.
void AddSampleLine(Object& page, SpecialTileKind type, PhraseKey text)
{
    Object& row = kit::PlateRow(page);
    BuildSpecialTileSample(row, type, SAMPLE_SIZE);
    kit::FlexText(row, text, TextRole::Body, 3);
}

/// A tab with its page: a lead-in and a line for each thing that it explains.
Object& AddPage(Object& pages, Object& tabs, PhraseKey caption, PhraseKey leadIn, std::initializer_list<Line> lines)
{
    Object& page = kit::Column(pages, 10).Pin(Anchor::TOP).StretchAcross();
    kit::Tab(tabs, caption, page);
    kit::Text(page, leadIn, TextRole::Heading);
    for (const Line& line : lines)
        AddLine(page, line);
    return page;
}
} // namespace

void BuildHowToScreen(const MenuParts& menu)
{
    auto [panel, body] =
        kit::Dialog(menu.root, "HowTo", LocalizationKey::title_howtoplay, {.entrance = kit::Entrance::None});
    auto& howTo = panel.Add<HowToPanel>();
    menu.main.howToPanel = howTo;
    menu.main.howToButton->clicked.Subscribe(howTo, [&howTo] { howTo.OnOffPanel(true); });
    kit::CloseButton(body).clicked.Subscribe(howTo, [&howTo] { howTo.OnOffPanel(false); });
    kit::LeaveBackToScene(panel);

    Object& tabs = kit::TabBar(body);
    Object& pages = kit::Box(body, {0, PAGE_HEIGHT}).StretchAcross();
    AddPage(pages, tabs, LocalizationKey::tab_moves, LocalizationKey::moves_info1,
            {{Icon::Hand, LocalizationKey::moves_info2}, {Icon::Clock, LocalizationKey::moves_info3}});

    Object& boosters = AddPage(pages, tabs, LocalizationKey::tab_boosters, LocalizationKey::boosters_info1,
                               {{Icon::Shuffle, LocalizationKey::boosters_info2},
                                {Icon::Hint, LocalizationKey::boosters_info3},
                                {Icon::Bomb, LocalizationKey::boosters_info4}});
    howTo.freezeBoosterRow = AddLine(boosters, {Icon::Freeze, LocalizationKey::boosters_info5});
    kit::Text(boosters, LocalizationKey::boosters_info6, TextRole::Note);

    Object& specialTiles =
        AddPage(pages, tabs, LocalizationKey::tab_specialtiles, LocalizationKey::specialtiles_info1, {});
    AddSampleLine(specialTiles, SpecialTileKind::BOMB, LocalizationKey::specialtiles_info2);
    AddSampleLine(specialTiles, SpecialTileKind::FROZEN, LocalizationKey::specialtiles_info3);
    AddSampleLine(specialTiles, SpecialTileKind::NAUGHTY, LocalizationKey::specialtiles_info4);
}
} // namespace Zelmor::Glinterra
