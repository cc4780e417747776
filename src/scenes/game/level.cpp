#include "scenes/game/level.h"

#include "engine/graphics/camera.h"
#include "engine/scene/scenes.h"
#include "game/art/tile_art.h"
#include "game/board/board_manager.h"
#include "game/board/tile_grid.h"
#include "game/controller/game_manager.h"
#include "game/hud/ui_manager.h"
#include "game/level/level_generator.h"
#include "game/state/data.h"
#include "game/view/camera.h"
#include "game/view/view_port_handler.h"
#include "scenes/game/board_pieces.h"
#include "scenes/game/special_tiles.h"
#include "scenes/kit/kit.h"

#include <fmt/core.h>

#include <algorithm>

namespace Zelmor::Glinterra
{
namespace
{
constexpr float STAR_SIZE = 46;
/// In world units.
constexpr float SHAKE_AMOUNT = 0.07f;
/// The rim of the tray around the tiles, in the board's plane: wide enough for a path round the outside.
constexpr float TRAY_RIM = NodeGrid::RING_OFFSET + 14;
/// At the sides, for the stars of such a path.
constexpr float SIDE_MARGIN = 12;

Object& BuildWorld(Object& root)
{
    Object& world = kit::Layer(root, "Board", kit::Order::BOARD).AddChild("World");
    Object& camera = root.AddChild("Camera");
    camera.Add<Camera>().world = world;
    camera.Add<Zelmor_ViewPortHandler>().UnitsSize = Scenes::StageSize().y / STAGE_UNITS_PER_WORLD_UNIT;
    camera.Add<Zelmor_Camera>().shakeAmount = SHAKE_AMOUNT;
    return world;
}

/// `room` is in world units.
Zelmor_TileGrid& BuildNodeBoard(Object& parent, GridSize size, Vec2 room)
{
    const Vec2 tray = size.Extent() + Vec2{TRAY_RIM, TRAY_RIM} * 2;
    const float fit = std::min(room.x / tray.x, room.y / tray.y);
    Object& object = parent.AddChild(fmt::format("{}x{}", size.columns, size.rows));
    object.SetScale(fit / Zelmor_LevelGenerator::BoardScale(size)).SetRasterScale(fit);

    auto& grid = object.Add<Zelmor_TileGrid>(size);
    grid._tileBg = kit::PaintRounded(kit::Box(object, tray), kit::Colors::INK.WithAlpha(0.38f), 40).Owner();
    return grid;
}

Zelmor_BoardManager& BuildBoard(Object& world, Insets margins)
{
    const Rect stage = Rect::Around({}, Scenes::StageSize());
    const Rect room{(stage.min + Vec2{margins.left + SIDE_MARGIN, margins.bottom}) / STAGE_UNITS_PER_WORLD_UNIT,
                    (stage.max - Vec2{margins.right + SIDE_MARGIN, margins.top}) / STAGE_UNITS_PER_WORLD_UNIT};

    Object& nodes = world.AddChild("Nodes").SetPosition(room.Centre());
    auto& board = world.AddChild("Tiles").SetPosition(room.Centre()).AddChild("Board").Add<Zelmor_BoardManager>();
    board.boardParent = board.Owner();
    board.nodeParent = nodes;
    board.nodeBoardTemplate = [room](Object& parent, GridSize size) -> Zelmor_TileGrid& {
        return BuildNodeBoard(parent, size, room.Size());
    };
    board._linePath = BuildPathLine;
    board.correctFX = BuildMatchBurst;
    board.starTemplate = [](Object& parent) -> Zelmor_Star& {
        return BuildFlyer(parent, kit::PictureOf(Icon::Star), STAR_SIZE);
    };
    return board;
}

const std::vector<Zelmor_LevelGenerator::TileSkins>& TileSets()
{
    static const auto SETS = [] {
        std::vector<Zelmor_LevelGenerator::TileSkins> sets;
        for (const std::string_view name : Data::TileSetList())
        {
            if (!name.empty())
                sets.push_back({std::string(name), LoadTileSet(name)});
        }
        return sets;
    }();
    return SETS;
}

Zelmor_LevelGenerator& BuildGenerator(Object& root, Zelmor_BoardManager& board)
{
    auto& generator = root.AddChild("LevelGenerator").Add<Zelmor_LevelGenerator>();
    generator.boardManager = board;
    generator.tilesParent = board.Owner().Parent();
    generator._tileSkins = TileSets();
    generator._specialTiles = SpecialTileTemplates();
    // The tutorial keeps these pictures, and so does a level whose tile set is unknown.
    for (const Picture picture : LoadTileSet(Data::ConstStrings::FRUITS))
    {
        const auto build = [picture](Object& parent) -> Zelmor_Tile& { return BuildTile(parent, picture); };
        generator._tileData.push_back({std::to_string(generator._tileData.size() + 1), build});
    }
    return generator;
}
} // namespace

LevelParts BuildLevel(Object& root, Insets margins)
{
    auto& controller = root.AddChild("GameManager").Add<Zelmor_GameManager>();
    auto& ui = root.AddChild("UiManager").Add<Zelmor_UiManager>();
    ui.backgrounds = {kit::Scenery(kit::Layer(root, "Scenery", kit::Order::SCENERY), Picture("backgrounds/bg10"))};
    ui.flyerParent = kit::Layer(root, "Flyers", kit::Order::HUD + 10);
    ui.windowParent = root.AddChild("Windows").Stretch();
    ui.popupWindowParent = root.AddChild("Popups").Stretch();

    Zelmor_BoardManager& board = BuildBoard(BuildWorld(root), margins);
    return {controller, ui, board, BuildGenerator(root, board)};
}
} // namespace Zelmor::Glinterra
