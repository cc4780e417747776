#include "scenes/main/item_grids.h"

#include "game/art/tile_art.h"
#include "game/state/data.h"
#include "meta/items/avatar_manager.h"
#include "meta/items/background_manager.h"
#include "meta/items/custom_item.h"
#include "scenes/kit/kit.h"

#include <algorithm>

namespace Zelmor::Glinterra
{
namespace
{
using Tab = Zelmor_CustomItem::Tab;

constexpr std::array FREE_BACKGROUNDS{10, 1, 2, 3};
constexpr int FREE_AVATAR_COUNT = 8;

constexpr Vec2 TILE_SET_CELL{190, 198};
constexpr Vec2 BACKGROUND_CELL{190, 290};
constexpr Vec2 AVATAR_CELL{140, 148};
/// From a plate's edge to what lies on it.
constexpr Insets PLATE_RIM{10, 10, 10, 18};

struct ItemParts
{
    Zelmor_CustomItem& item;
    /// What to put the item's pictures on.
    Object& stage;
};

/// Hundreds of these come into view at once, so none of them may hold up the frame.
Image& Preview(Image& image)
{
    return image.SetLoading(Loading::Background);
}

/// Over a locked item: the lock, and the mark of the video that takes it off.
Object& AddLockMark(Object& item)
{
    Object& mark = item.AddChild("Lock").Stretch();
    kit::PaintPlate(mark.AddChild("Veil").Stretch(), Tone::Locked).Owner().SetOpacity(0.5f);
    kit::Art(mark, Icon::Lock, 60).Owner().Pin(Anchor::TOP_LEFT, {-8, 10});
    kit::IconBadge(mark, Icon::Video, Tone::Reward);
    return mark;
}

ItemParts AddItem(Object& grid, Vec2 cell, Tab tab, std::string id, bool isFree)
{
    Object& object = kit::Box(grid, cell);
    auto& item = object.Add<Zelmor_CustomItem>();
    item.tab = tab;
    item.locked = !isFree;
    item.id = std::move(id);

    // The item's first button. While the item is unlocked its switch lies over it.
    Button& unlock = kit::BareButton(object, cell);
    unlock.Owner().SetName("unlockButton");
    kit::PaintPlate(kit::Face(unlock), Tone::Locked);

    Toggle& toggle = kit::BareToggle(object, cell);
    kit::PaintPlate(kit::Face(toggle));
    item.selectedFrame = kit::PaintPlate(kit::Face(toggle).AddChild("Chosen").Stretch(), Tone::Primary);
    if (tab != Tab::TILES)
        toggle.group = grid.Get<ToggleGroup>();

    Object& stage = object.AddChild("Stage").Stretch(PLATE_RIM);
    kit::ShowWhileOn(toggle, kit::IconBadge(object, Icon::Tick));
    item.lockImage = AddLockMark(object);
    return {item, stage};
}

/// Says what unlocks it, on the lower part of a tall item.
void AddBlocker(Zelmor_CustomItem& item)
{
    constexpr Vec2 SIZE{BACKGROUND_CELL.x - 16, 104};

    Object& blocker = kit::Box(*item.lockImage, SIZE).Pin(Anchor::BOTTOM, {0, 22});
    kit::PaintRounded(blocker, kit::Colors::GLASS, 18);
    item.blockerText = kit::Text(blocker, "", TextRole::Small, SIZE - Vec2{12, 8});
    item.blockerObject = blocker;
}

Object& ExclusiveGrid(Object& parent, int columns, Vec2 cell)
{
    Object& grid = kit::Grid(parent, columns, cell);
    grid.Add<ToggleGroup>();
    return grid;
}
} // namespace

void BuildTileSetGrid(Object& parent)
{
    Object& grid = kit::Grid(parent, 3, TILE_SET_CELL);
    const std::vector<std::string> defaults = Data::DefaultTileSets();
    for (int number = 1; number < std::ssize(Data::TileSetList()); ++number)
    {
        const std::string name(Data::TileSetList()[number]);
        const bool isFree = std::ranges::count(defaults, name) > 0;
        auto [item, stage] = AddItem(grid, TILE_SET_CELL, Tab::TILES, name, isFree);
        item.index = number;
        Preview(kit::Art(stage, LoadTileSet(name).front(), 120));
    }
}

void BuildBackgroundGrid(Object& parent)
{
    Object& grid = ExclusiveGrid(parent, 3, BACKGROUND_CELL);
    for (int number = 1; number <= Data::TOTAL_BACKGROUND_COUNT; ++number)
    {
        const bool isFree = std::ranges::count(FREE_BACKGROUNDS, number) > 0;
        auto [item, stage] = AddItem(grid, BACKGROUND_CELL, Tab::BACKGROUNDS, BackgroundManager::IdOf(number), isFree);
        Preview(kit::Scenery(stage, BackgroundManager::Instance()->GetBackground(number)));
        if (!isFree)
            AddBlocker(item);
    }
}

void BuildAvatarGrid(Object& parent)
{
    Object& grid = ExclusiveGrid(parent, 4, AVATAR_CELL);
    for (int id = 1; id <= Data::TOTAL_AVATAR_COUNT; ++id)
    {
        auto [item, stage] = AddItem(grid, AVATAR_CELL, Tab::AVATARS, std::to_string(id), id <= FREE_AVATAR_COUNT);
        Preview(kit::Art(stage, AvatarManager::Instance()->GetAvatar(id), 104));
    }
}
} // namespace Zelmor::Glinterra
