/*
 * Gives a tile its look and turns touches on its cell into a selection. A touch that begins there
 * goes through TileSelectInput, which asks the board whether taps count and then flips the
 * selection. The tiles share one pair in Data::TileMatchData: the first one chosen waits there,
 * and the second leads on to FindMatch.
 */
#include "game/board/tile.h"

#include "engine/input/input.h"
#include "engine/motion/animator.h"
#include "engine/ui/image.h"
#include "game/board/board_manager.h"
#include "game/board/tile_match_data.h"

#include "game/level/level.h"
#include "game/sound/sound_manager.h"
#include "game/state/data.h"
#include <cmath>

namespace Zelmor::Glinterra
{
void Zelmor_Tile::SetLevelData(Zelmor_LevelData levelData)
{
    _levelData = std::move(levelData);
    m_number = TileNumber(_levelData.Id());
}

void Zelmor_Tile::SetIsSelected(bool selected)
{
    _isSelected = selected;
    tileCursor->SetActive(selected);
}

void Zelmor_Tile::SetPicture(Picture picture)
{
    pictureImage->SetPicture(picture);
}

void Zelmor_Tile::SetTint(Color tint)
{
    faceImage->SetTint(tint);
    pictureImage->SetTint(tint);
}

Animator& Zelmor_Tile::Anim() const
{
    return Owner().Get<Animator>();
}

void Zelmor_Tile::OnDestroy()
{
    // Takes the tile off its node and out of the list, so the board keeps no entry for a destroyed
    // tile.
    if (Data::BoardManager)
        Data::BoardManager->RemoveTile(*this);
}

void Zelmor_Tile::TouchInput()
{
    for (const Touch& touch : Input::Touches())
    {
        if (touch.phase == Touch::Phase::Began && IsInCell(touch.position))
            TileSelectInput();
    }
}

// A touch goes by the cell, so that it finds the same tile before and after a slide has ended.
bool Zelmor_Tile::IsInCell(Vec2 globalPoint) const
{
    constexpr float HALF = GridSize::CELL_SIZE / 2;
    // The point is brought into the space of the tile's parent, where the node's position is
    // measured, so the tile must be linked to a node by now.
    const Vec2 offset = Owner().Parent()->GlobalTransform().Inverse().Apply(globalPoint) - _nodeReference->Position();
    // Measured to a whole unit, so that a point on the edge between two cells is in exactly one of them.
    const auto isWithin = [](float distance) { return std::round(distance) >= -HALF && std::round(distance) < HALF; };
    // On each axis the lower edge belongs to the cell and the upper one to its neighbour: a
    // rounded distance of -HALF is inside, HALF is outside.
    return isWithin(offset.x) && isWithin(offset.y);
}

void Zelmor_Tile::TileSelectInput()
{
    Zelmor_BoardManager& board = *Data::BoardManager;
    if (!board.AcceptsTaps() || !IsSelectable())
        return;

    // Flipped before the checks below, so they see the new state. A second tap on the same tile
    // lands in the first branch, where Reset also empties the shared pair.
    SetIsSelected(!_isSelected);
    if (!_isSelected)
    {
        Anim().SetTrigger(TILE_SELECT);
        board.StopHintAnimation(true);
        board.Reset();
        Zelmor_SoundManager::Instance()->PlayTapTile();
    }
    else if (IsTileMatchReady())
    {
        FindMatch();
    }
}

bool Zelmor_Tile::IsTileMatchReady()
{
    Zelmor_TileMatchData& pair = Data::TileMatchData();
    // The first tile fills the first place, and the method returns false, so nothing is matched
    // yet. The next tile finds that place taken, fills the second and gets true.
    if (!pair.FirstSelectedTile())
    {
        pair.SetFirstSelectedTile(this);
        Anim().SetTrigger(TILE_SELECT);
        Zelmor_SoundManager::Instance()->PlayTapTile();
    }
    else if (!pair.SecondSelectedTile())
    {
        pair.SetSecondSelectedTile(this);
    }
    return pair.FirstSelectedTile() && pair.SecondSelectedTile();
}
} // namespace Zelmor::Glinterra
