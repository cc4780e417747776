// Chooses the level file when the scene is created, and turns it into the board when the scene starts.
#pragma once

#include "engine/graphics/picture.h"
#include "engine/scene/component.h"
#include "game/level/level.h"

#include <optional>

namespace Zelmor::Glinterra
{
class Zelmor_BoardManager;
class Zelmor_SpecialTile;
class Zelmor_Tile;

struct Zelmor_TileData
{
    std::string _id;
    Template<Zelmor_Tile> _tile;
};

struct Zelmor_SpecialTileData
{
    SpecialTileKind _type;
    Template<Zelmor_SpecialTile> _specialTile;
};

/// The level controller has to be created before it.
class Zelmor_LevelGenerator final : public Component
{
public:
    static constexpr int DUEL_TILE_COUNT = 60;
    static constexpr int DUEL_VARIETY_COUNT = 30;

    struct TileSkins
    {
        std::string id;
        /// Picture k belongs to tile id k + 1.
        std::vector<Picture> tileSprites;
    };

    struct LevelText
    {
        /// For messages.
        std::string name;
        std::string json;
    };

    /// For trying a level out: it is played in place of every numbered level.
    static inline std::optional<LevelText> Substitute;

    /// The two tallest boards are shown a little smaller.
    static float BoardScale(GridSize size);
    /// The levels that a remote level group has; 0 for anything but "a" to "g".
    static int GetTextAssetsLength(std::string_view group);
    static void GoToLevel(int level);

    GridSize BoardSize() const { return m_level.BoardSize(); }
    /// Null for an unknown id.
    const Template<Zelmor_Tile>* GetTile(std::string_view id) const;
    /// No picture for an unknown set or number.
    Picture GetTileSprite(std::string_view tileSet, int order) const;

    std::vector<Zelmor_TileData> _tileData;
    /// Put on the tiles that the level file marks.
    std::vector<Zelmor_SpecialTileData> _specialTiles;
    std::vector<TileSkins> _tileSkins;
    Handle<Zelmor_BoardManager> boardManager;
    /// Holds the board's object, and is scaled like the parent of the node board.
    Handle<Object> tilesParent;

private:
    void OnCreate() override;
    void OnStart() override;

    LevelText JsonData();
    void GetTime() const;
    void ReturnToMenu(std::string_view fault);

    void PlaceBoard();
    std::vector<Zelmor_LevelData> StartingTiles();
    /// None when there is no saved board of this level, or it doesn't fit.
    std::optional<std::vector<Zelmor_LevelData>> CheckSaveLevel() const;
    std::vector<Zelmor_LevelData> LoadLevel() const;
    void CheckCells(std::span<const Zelmor_LevelData> tiles) const;
    static void RandomizeIDs(std::vector<Zelmor_LevelData>& tiles);
    void Create(const std::vector<Zelmor_LevelData>& tiles);
    void SetGravity() const;
    void SpawnSpecialTile() const;

    void SetCustomization() const;
    void SetBackground() const;
    void SetTileSkins() const;
    const TileSkins* FindTileSkins(std::string_view id) const;

    std::string m_fileName;
    Zelmor_Level m_level;
};
} // namespace Zelmor::Glinterra
