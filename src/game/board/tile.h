// A tile on the board. It takes its own taps, and the second tile of a pair carries out the attempt to match them.
#pragma once

#include "engine/graphics/picture.h"
#include "engine/scene/component.h"
#include "game/level/level_data.h"

#include <vector>

class Animator;
class Image;
class Line;

namespace Zelmor::Glinterra
{
class Zelmor_Node;
class Zelmor_SpecialTile;

/// Who asks for a path. Only the player's is drawn.
enum class PathFor
{
    Player,
    Booster,
};

/// A disabled tile takes no taps.
class Zelmor_Tile final : public Component
{
public:
    // The animator's triggers.
    static constexpr char TILE_SELECT[] = "TileSelect";
    static constexpr char START_HINT[] = "StartHint";
    static constexpr char STOP_HINT[] = "StopHint";

    const Zelmor_LevelData& LevelData() const { return _levelData; }
    void SetLevelData(Zelmor_LevelData levelData);
    const std::string& Id() const { return _levelData.Id(); }
    /// The id as a number; 0 for a naughty tile.
    int Number() const { return m_number; }
    Vec2 CurrentPosition() const { return _levelData.Position(); }

    /// The cell it stands on; once it is matched, the cell it stood on.
    Zelmor_Node* NodeReference() const { return _nodeReference; }
    void SetNodeReference(Zelmor_Node& node) { _nodeReference = &node; }
    const std::vector<Handle<Zelmor_Tile>>& AdjacentTiles() const { return _adjacentTiles; }
    void ClearAdjacentTiles() { _adjacentTiles.clear(); }
    void AddNeighbourNode(Handle<Zelmor_Tile> tile) { _adjacentTiles.push_back(std::move(tile)); }

    bool HaveSpecialTile() const { return _haveSpecialTile; }
    /// Clearing it is what thaws a frozen tile.
    void SetHaveSpecialTile(bool haveSpecialTile) { _haveSpecialTile = haveSpecialTile; }
    SpecialTileKind SpecialTileType() const { return _specialTileType; }
    void SetSpecialTileType(SpecialTileKind type) { _specialTileType = type; }
    const Handle<Zelmor_SpecialTile>& SpecialTileReference() const { return _specialTileReference; }
    void SetSpecialTileReference(const Handle<Zelmor_SpecialTile>& special) { _specialTileReference = special; }
    bool Carries(SpecialTileKind type) const { return _haveSpecialTile && _specialTileType == type; }

    /// Out of play, though still on screen until it is removed. See Zelmor_BoardManager::TakeOutOfPlay.
    bool IsMatched() const { return m_isMatched; }
    /// Neither matched nor frozen: a tap, a pair check or the opponent may pick it.
    bool IsSelectable() const { return !m_isMatched && !Carries(SpecialTileKind::FROZEN); }
    bool IsSelected() const { return _isSelected; }
    /// Shows the cursor exactly while it is selected.
    void SetIsSelected(bool selected);

    void SetPicture(Picture picture);
    void SetTint(Color tint);
    Animator& Anim() const;

    void TileSelectInput();
    /// Searches the route, and leaves its length in the board's LatestPathLength. The cells stay as they were.
    bool IsPathValid(Zelmor_Node& start, Zelmor_Node& end, PathFor asker);
    /// The opponent's match in a duel: the pair goes at once, and nothing falls.
    void InstantMatch(Zelmor_Tile& tile1, Zelmor_Tile& tile2);
    /// Tiles are left, but no pair can be joined.
    static bool NoMatchFound();

    /// The index of its entry in the level file.
    int index = 0;
    /// All that is seen of the tile, and what its animator moves. A special tile goes on top of it.
    Handle<Object> body;
    Handle<Object> tileCursor;
    Handle<Image> faceImage;
    Handle<Image> pictureImage;

private:
    friend class Zelmor_BoardManager;

    void OnUpdate() override { TouchInput(); }
    void OnDestroy() override;

    void TouchInput();
    bool IsInCell(Vec2 globalPoint) const;
    bool IsTileMatchReady();
    void FindMatch();
    static void InvalidMatch();
    /// Lets the special tiles of the board react to the attempt.
    void CheckIfHaveSpecialTile(const Handle<Zelmor_Tile>& first, const Handle<Zelmor_Tile>& second) const;
    Routine ValidMatch(Handle<Zelmor_Tile> tile1, Handle<Zelmor_Tile> tile2);

    void CreateLine(const std::vector<Zelmor_Node*>& path);
    void ActivateValidMatchFX(Zelmor_Tile& tile1, Zelmor_Tile& tile2);
    static void PlayTileMatchAnimation(Zelmor_Tile& tile1, Zelmor_Tile& tile2);
    void GenerateStar();

    Zelmor_LevelData _levelData;
    int m_number = 0;
    Zelmor_Node* _nodeReference = nullptr;
    std::vector<Handle<Zelmor_Tile>> _adjacentTiles;
    bool _haveSpecialTile = false;
    SpecialTileKind _specialTileType = SpecialTileKind::BOMB;
    Handle<Zelmor_SpecialTile> _specialTileReference;
    bool _isSelected = false;
    bool m_isMatched = false;
    bool m_IsPathValid = false;
    Handle<Line> m_Line;
};
} // namespace Zelmor::Glinterra
