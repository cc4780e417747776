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

// A stage unit stays the same part of a world unit on every screen, so the camera shows as many world units as the
// stage is high.
void FitCamera(Zelmor_ViewPortHandler& viewport)
{
    viewport.UnitsSize = Scenes::StageSize().y / STAGE_UNITS_PER_WORLD_UNIT;
    viewport.ComputeResolution();
}

Object& BuildWorld(Object& root)
{
    Object& world = kit::Layer(root, "Board", kit::Order::BOARD).AddChild("World");
    Object& camera = root.AddChild("Camera");
    camera.Add<Camera>().world = world;
    auto& viewport = camera.Add<Zelmor_ViewPortHandler>();
    FitCamera(viewport);
    Scenes::StageResized().Subscribe(viewport, [&viewport] { FitCamera(viewport); });
    camera.Add<Zelmor_Camera>().shakeAmount = SHAKE_AMOUNT;
    return world;
}

/// The stage without the margins, in world units.
Rect BoardRoom(Insets margins)
{
    const Rect stage = Rect::Around({}, Scenes::StageSize());
    return {(stage.min + Vec2{margins.left + SIDE_MARGIN, margins.bottom}) / STAGE_UNITS_PER_WORLD_UNIT,
            (stage.max - Vec2{margins.right + SIDE_MARGIN, margins.top}) / STAGE_UNITS_PER_WORLD_UNIT};
}

Vec2 TraySize(GridSize size)
{
    return size.Extent() + Vec2{TRAY_RIM, TRAY_RIM} * 2;
}

/// The scale at which the board's tray fills as much of a room of that size, in world units, as it can.
float TrayFit(GridSize size, Vec2 room)
{
    const Vec2 tray = TraySize(size);
    return std::min(room.x / tray.x, room.y / tray.y);
}

Zelmor_TileGrid& BuildNodeBoard(Object& parent, GridSize size, Vec2 room)
{
    const float fit = TrayFit(size, room);
    Object& object = parent.AddChild(fmt::format("{}x{}", size.columns, size.rows));
    object.SetScale(fit / Zelmor_LevelGenerator::BoardScale(size)).SetRasterScale(fit);

    auto& grid = object.Add<Zelmor_TileGrid>(size);
    grid._tileBg = kit::PaintRounded(kit::Box(object, TraySize(size)), kit::Colors::INK.WithAlpha(0.38f), 40).Owner();
    return grid;
}

/// Places the nodes and the tiles in the room that the stage has now, as the level's start did.
void FitBoard(const Zelmor_BoardManager& board, Insets margins)
{
    const Rect room = BoardRoom(margins);
    board.nodeParent->SetPosition(room.Centre());
    board.boardParent->Parent()->SetPosition(room.Centre());
    if (!board.IsBuilt())
        return;
    const GridSize size = board.NodeBoard().Grid().Size();
    const float fit = TrayFit(size, room.Size());
    const float scale = fit / Zelmor_LevelGenerator::BoardScale(size);
    board.NodeBoard().Owner().SetScale(scale).SetRasterScale(fit);
    board.boardParent->SetScale(scale).SetRasterScale(fit);
}

Zelmor_BoardManager& BuildBoard(Object& world, Insets margins)
{
    Object& nodes = world.AddChild("Nodes");
    auto& board = world.AddChild("Tiles").AddChild("Board").Add<Zelmor_BoardManager>();
    board.boardParent = board.Owner();
    board.nodeParent = nodes;
    FitBoard(board, margins);
    Scenes::StageResized().Subscribe(board, [&board, margins] { FitBoard(board, margins); });
    board.nodeBoardTemplate = [margins](Object& parent, GridSize size) -> Zelmor_TileGrid& {
        return BuildNodeBoard(parent, size, BoardRoom(margins).Size());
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
