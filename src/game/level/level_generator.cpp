/*
 * Brings a level from its file onto the board in two steps. OnCreate picks and parses the file and
 * sets the timer. OnStart builds the cells, takes the tiles from a saved board or from the file,
 * creates them, and then adds gravity, looks and special tiles. A LevelError from the level file
 * in either step leads to ReturnToMenu, while one from a saved board only makes the level start
 * afresh.
 */
#include "game/level/level_generator.h"

#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/scenes.h"
#include "game/board/board_manager.h"
#include "game/board/tile.h"
#include "game/board/tile_grid.h"
#include "game/controller/game_manager.h"
#include "game/level/level_catalog.h"
#include "game/special/special_tile.h"
#include "game/state/data.h"
#include "game/state/saved_board.h"
#include "services/remote_config/firebase_controller.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace Zelmor::Glinterra
{
using namespace Data::ConstStrings;

namespace
{
constexpr float TALL_BOARD_SCALE = 0.92f;

// Only these levels have their saved boards restored, and only these can be replaced by
// Substitute.
bool IsNumberedLevel()
{
    return !Data::IsDuel() && !Data::IsTutorial();
}

std::string ChooseFile()
{
    if (Data::IsTutorial())
        return LevelCatalog::FileName(LevelCatalog::MAIN_LIST, 1);
    if (Data::IsDuel())
        return LevelCatalog::FileName(LevelCatalog::DUEL_LIST, 1);

    if (Data::CurrentLevel() < 1 || Data::CurrentLevel() > LevelCatalog::MainCount())
    {
        Log::Warning("There is no level {}; going on with level 1", Data::CurrentLevel());
        Data::SetCurrentLevel(1);
    }
    return LevelCatalog::FileFor(Data::CurrentLevel(), FirebaseController::Instance()->c_use_level_group());
}
} // namespace

float Zelmor_LevelGenerator::BoardScale(GridSize size)
{
    return size == GridSize{7, 12} || size == GridSize{6, 10} ? TALL_BOARD_SCALE : 1;
}

int Zelmor_LevelGenerator::GetTextAssetsLength(std::string_view group)
{
    return LevelCatalog::GroupLength(group);
}

void Zelmor_LevelGenerator::GoToLevel(int level)
{
    // The level is set before the scene loads, since ChooseFile reads it when the new scene's
    // generator is created.
    Data::SetCurrentLevel(level);
    Scenes::Load(GAME_SCENE);
}

const Template<Zelmor_Tile>* Zelmor_LevelGenerator::GetTile(std::string_view id) const
{
    const auto found = std::ranges::find(_tileData, id, &Zelmor_TileData::_id);
    return found == _tileData.end() ? nullptr : &found->_tile;
}

void Zelmor_LevelGenerator::OnCreate()
{
    if (!Data::LevelGenerator)
        Data::LevelGenerator = this;

    try
    {
        m_level = Zelmor_Level::FromJson(JsonData().json);
        if (Data::PlaysDuel() && BoardSize().CellCount() != DUEL_TILE_COUNT)
            throw LevelError(fmt::format("a duel needs {} cells", DUEL_TILE_COUNT));
        // Sets the full time; LoadLevel may later replace it with the time of a saved board.
        GetTime();
    }
    catch (const std::runtime_error& error)
    {
        ReturnToMenu(error.what());
    }
}

void Zelmor_LevelGenerator::OnStart()
{
    try
    {
        PlaceBoard();
        Create(StartingTiles());
    }
    catch (const LevelError& error)
    {
        ReturnToMenu(error.what());
        return;
    }
    SetGravity();
    SetCustomization();
    SpawnSpecialTile();
    // This comes last because SpawnSpecialTile changes the ids of naughty tiles, and with them
    // what can match.
    boardManager->ShuffleIfStuck();
}

Zelmor_LevelGenerator::LevelText Zelmor_LevelGenerator::JsonData()
{
    // ChooseFile runs even with a Substitute, as it also brings an out-of-range current level back
    // to 1. The name is stored before the file is read, so that ReturnToMenu can report it if
    // reading throws.
    m_fileName = ChooseFile();
    if (!Substitute || !IsNumberedLevel())
        return {m_fileName, Assets::Read(m_fileName)};
    m_fileName = Substitute->name;
    return *Substitute;
}

void Zelmor_LevelGenerator::GetTime() const
{
    const Zelmor_Level::Time& time = m_level.LevelTime();
    Data::NoTimer = time._noTimer;
    Data::GameManager->SetTimer(static_cast<float>(time._min), static_cast<float>(time._sec));
}

// With 50 main levels, a fault in level 7 sets level 8, and one in level 50 wraps to 1, as 50 % 50
// + 1. The max keeps an empty catalog from causing a division by zero.
void Zelmor_LevelGenerator::ReturnToMenu(std::string_view fault)
{
    Log::Error("The level file {} can't be played: {}", m_fileName, fault);
    // The menu would only bring the player back to the same file, so the way on leads past it, as a skip does.
    if (Data::IsTutorial())
        Data::Save(TUTORIAL, 0);
    else if (!Data::IsDuel())
        Data::SetCurrentLevel(Data::CurrentLevel() % std::max(LevelCatalog::MainCount(), 1) + 1);
    // Neither of the two is to start a level that isn't there.
    SetEnabled(false);
    Data::GameManager->SetEnabled(false);
    Data::GameManager->Goto(MAIN_SCENE);
}

void Zelmor_LevelGenerator::PlaceBoard()
{
    boardManager->BuildNodeBoard(BoardSize());
    const float scale = BoardScale(BoardSize());
    const Object& nodeBoard = boardManager->NodeBoard().Owner();
    // Cells and tiles hang under different parents, so both get the same scale to stay aligned.
    // The raster scale is the product: a node board scale of 0.5 on a 7x12 board gives 0.5 * 0.92
    // = 0.46.
    boardManager->nodeParent->SetScale(scale);
    tilesParent->SetScale(scale);
    boardManager->boardParent->SetPosition(nodeBoard.Position())
        .SetScale(nodeBoard.Scale())
        .SetRasterScale(nodeBoard.Scale().x * scale);
}

std::vector<Zelmor_LevelData> Zelmor_LevelGenerator::StartingTiles()
{
    const std::vector<Zelmor_Node*> cells = boardManager->NodeBoard().List();
    if (auto saved = CheckSaveLevel())
        return *saved;

    std::vector<Zelmor_LevelData> tiles = m_level.TileData();
    if (Data::IsTutorial())
    {
        // The tutorial keeps the positions from its file, so these have to be checked against the
        // cells that PlaceBoard built.
        CheckCells(tiles);
        return tiles;
    }

    // Tile k goes to cell k, whatever position the file gives, so the file's tiles and List() have
    // to be in the same order. CheckSize has made the tile count equal the cell count.
    for (std::size_t k = 0; k < tiles.size(); ++k)
        tiles[k].Set(tiles[k].Id(), cells[k]->Position());
    if (Data::IsDuel())
        RandomizeIDs(tiles);
    return tiles;
}

std::optional<std::vector<Zelmor_LevelData>> Zelmor_LevelGenerator::CheckSaveLevel() const
{
    if (!IsNumberedLevel() || Data::LoadInt(SAVED_LEVEL) != Data::CurrentLevel())
        return std::nullopt;

    std::optional<std::vector<Zelmor_LevelData>> tiles;
    try
    {
        tiles = LoadLevel();
    }
    catch (const LevelError& error)
    {
        Log::Warning("The saved board of level {} is dropped: {}", Data::CurrentLevel(), error.what());
    }
    // The save is deleted whether it loaded or not, so a damaged one isn't tried again.
    Data::DeleteSavedLevel();
    return tiles;
}

std::vector<Zelmor_LevelData> Zelmor_LevelGenerator::LoadLevel() const
{
    Log::Info("Loading Save Level...");
    std::vector<Zelmor_LevelData> tiles = LoadSavedTiles(m_level.TileData());
    // The cells are checked before the clock is touched, so a save that is dropped leaves the full
    // time from GetTime.
    CheckCells(tiles);
    // A time that is missing or damaged leaves the full time, rather than none.
    if (const float time = Data::LoadFloat(SAVE_TIMER); time > 0)
        Data::GameManager->SetCurrentTime(time);
    return tiles;
}

// Finds each tile's cell by its position, and the set catches a second tile in the same cell. A
// cell without a tile raises no error.
void Zelmor_LevelGenerator::CheckCells(std::span<const Zelmor_LevelData> tiles) const
{
    std::set<const Zelmor_Node*> taken;
    for (const Zelmor_LevelData& tile : tiles)
    {
        const Zelmor_Node* node = boardManager->Grid().InnerNodeAt(tile.Position());
        if (!node)
            throw LevelError(fmt::format("tile {} is on no cell", tile.Index()));
        if (!taken.insert(node).second)
            throw LevelError(fmt::format("tile {} shares its cell with another", tile.Index()));
    }
}

// Deals ids in pairs: with the shuffled cells 4, 0, 3, 1, tiles 4 and 0 share one random id, and 3
// and 1 share the next. Reading cells[k + 1] needs an even number of tiles, which CheckPaired
// ensured when the level was built, as all its counts were even.
void Zelmor_LevelGenerator::RandomizeIDs(std::vector<Zelmor_LevelData>& tiles)
{
    std::vector<std::size_t> cells(tiles.size());
    std::iota(cells.begin(), cells.end(), 0);
    Random::Shared().Shuffle(cells);
    for (std::size_t k = 0; k < cells.size(); k += 2)
    {
        const std::string id = std::to_string(Random::Shared().Range(1, DUEL_VARIETY_COUNT));
        for (const std::size_t cell : {cells[k], cells[k + 1]})
            tiles[cell].Set(id, tiles[cell].Position());
    }
}

void Zelmor_LevelGenerator::Create(const std::vector<Zelmor_LevelData>& tiles)
{
    const BuildScope scope;
    for (const Zelmor_LevelData& entry : tiles)
    {
        const Template<Zelmor_Tile>* tileTemplate = GetTile(entry.Id());
        if (!tileTemplate)
            throw LevelError(fmt::format("there is no tile with the id {}", entry.Id()));

        Zelmor_Tile& tile = (*tileTemplate)(*boardManager->boardParent);
        tile.Owner().SetPosition(entry.Position());
        // This data carries neither the index nor the special tile, so both are handed on
        // separately below.
        tile.SetLevelData({entry.Id(), entry.Position()});
        tile.index = entry.Index();
        tile.SetHaveSpecialTile(entry.HaveSpecialTile());
        tile.SetSpecialTileType(entry.SpecialTileType());
    }
    boardManager->SetGridsToList();
    boardManager->SetNodeTileReference();
    boardManager->SetTileAdjacent();
    boardManager->UpdateWalkableNode();
}

void Zelmor_LevelGenerator::SetGravity() const
{
    boardManager->SetGravityType(m_level.BoardGravity());
}

void Zelmor_LevelGenerator::SpawnSpecialTile() const
{
    const BuildScope scope;
    for (const auto& tile : boardManager->GridTiles())
    {
        if (!tile->HaveSpecialTile())
            continue;
        for (const Zelmor_SpecialTileData& data : _specialTiles)
        {
            if (data._type != tile->SpecialTileType())
                continue;
            Zelmor_SpecialTile& special = Instantiate(data._specialTile, *tile->body);
            special.SetTileReference(*tile);
            tile->SetSpecialTileReference(special);
        }
        // The tile's number gives way to the shared naughty id only now, after SetTileSkins has
        // picked the picture by Number().
        if (tile->Carries(SpecialTileKind::NAUGHTY))
            tile->SetLevelData({NAUGHTY_ID, tile->CurrentPosition()});
    }
}
} // namespace Zelmor::Glinterra
