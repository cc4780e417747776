// The attempt to match two tiles, and what follows from it.
#include "game/board/tile.h"

#include "core/tweener.h"
#include "engine/base/log.h"
#include "engine/graphics/line.h"
#include "engine/motion/animator.h"
#include "game/board/board_manager.h"
#include "game/board/star.h"
#include "game/board/tile_match_data.h"
#include "game/controller/game_manager.h"
#include "game/hud/ui_manager.h"
#include "game/search/path.h"
#include "game/sound/sound_manager.h"
#include "game/special/special_tile.h"
#include "game/state/data.h"
#include "game/tutorial/tutorial.h"
#include "game/view/camera.h"
#include "meta/achievements/achievement_manager.h"
#include "online/duel/duel_mode_manager.h"

#include <algorithm>

namespace Zelmor::Glinterra
{
namespace
{
// Seconds: the drawn path lasts a little longer than the 0.35 that the matched tiles take to
// shrink.
constexpr float LINE_DURATION = 0.5f;
constexpr float SHRINK_DURATION = 0.35f;
constexpr float SHAKE_DURATION = 0.5f;
constexpr int INVALID_MATCH_COMBO = -10;
/// Seconds from a tried pair to the tutorial's next step.
constexpr float TUTORIAL_STEP_DELAY = 1.25f;
} // namespace

// Both tiles of the selection must be there, as they are followed before IsMatch tests them. The
// special tiles and the tutorial come after the outcome, since both read the m_IsPathValid that
// the search leaves behind.
void Zelmor_Tile::FindMatch()
{
    Data::GameManager->InputReceived();
    // A copy, since either outcome drops the selection.
    const Zelmor_TileMatchData pair = Data::TileMatchData();
    Zelmor_Tile& first = *pair.FirstSelectedTile();
    Zelmor_Tile& second = *pair.SecondSelectedTile();

    // A pair with different ids skips the search, so without this the result of an earlier attempt
    // would count for this one.
    m_IsPathValid = false;
    // The ids are compared first: a route is searched, and its line drawn, only for equal tiles.
    if (pair.IsMatch() && IsPathValid(*first._nodeReference, *second._nodeReference, PathFor::Player))
    {
        if (Data::PlaysDuel())
            DuelModeManager::Instance()->UserMatched();
        // The routine gets handles of its own, which last over its waits, while the selection is
        // dropped.
        StartRoutine(ValidMatch(first, second));
    }
    else
        InvalidMatch();
    CheckIfHaveSpecialTile(first, second);

    if (Data::IsTutorial() && Zelmor_Tutorial::Instance())
        Zelmor_Tutorial::Instance()->SequenceNext(m_IsPathValid, TUTORIAL_STEP_DELAY);
}

void Zelmor_Tile::CheckIfHaveSpecialTile(const Handle<Zelmor_Tile>& first, const Handle<Zelmor_Tile>& second) const
{
    // The search below follows each handle without a test, so those whose special tile has gone
    // must leave the list first.
    std::erase_if(Data::SpecialTiles, [](const auto& special) { return !special; });
    // A naughty tile answers every try that starts on it, whether or not the try holds.
    if (first->Carries(SpecialTileKind::NAUGHTY))
        Zelmor_SoundManager::Instance()->PlayTileSound(GameSounds::BLOCKER_NAUGHTY_EXPLODE);
    if (m_IsPathValid)
    {
        // A matched bomb is defused at once, whichever of the two carries it: it must not go off on its way out.
        for (const Handle<Zelmor_Tile>& tile : {first, second})
        {
            if (tile->Carries(SpecialTileKind::BOMB) && tile->SpecialTileReference())
                tile->SpecialTileReference()->DeActivate();
        }
    }

    // One special tile of each kind answers, and none that stands on the pair.
    for (const SpecialTileKind type : {SpecialTileKind::BOMB, SpecialTileKind::FROZEN, SpecialTileKind::NAUGHTY})
    {
        // The tile must still carry the kind: once its flag is cleared, as for a thawed tile, its
        // entry in the list no longer answers.
        const auto answers = [&](const Handle<Zelmor_SpecialTile>& special) {
            const Handle<Zelmor_Tile>& tile = special->TileReference();
            return special->SpecialTileType() == type && tile && tile != first && tile != second && tile->Carries(type);
        };
        // The search stops at the first that fits: with three frozen tiles away from the pair, one
        // attempt calls Check on just one of them.
        if (const auto found = std::ranges::find_if(Data::SpecialTiles, answers); found != Data::SpecialTiles.end())
            (*found)->Check(m_IsPathValid, first, second);
    }
}

bool Zelmor_Tile::IsPathValid(Zelmor_Node& start, Zelmor_Node& end, PathFor asker)
{
    Zelmor_BoardManager& board = *Data::BoardManager;
    const bool startWasFree = start.IsWalkable();
    const bool endWasFree = end.IsWalkable();
    // The cells of the two tiles may be marked as not walkable, which would bar the route from its
    // own ends. The old state goes back right after the search, before either return.
    start.SetWalkable(true);
    end.SetWalkable(true);
    Zelmor_Path path(board.Grid(), start, end);
    path.Find();
    start.SetWalkable(startWasFree);
    end.SetWalkable(endWasFree);

    m_IsPathValid = path.Valid();
    if (!m_IsPathValid)
        return false;
    // The length counts nodes, not turns or steps. A failed search has returned above, so the
    // board then keeps the length of an earlier one.
    board.SetLatestPathLength(static_cast<int>(path.GetPath().size()));
    if (asker == PathFor::Player)
        CreateLine(path.GetPath());
    return true;
}

// Covers both ways to fail, different ids and no route between equal tiles. The tiles stay in
// play.
void Zelmor_Tile::InvalidMatch()
{
    Log::Info("Not Match and Not Valid!");
    Data::BoardManager->StopHintAnimation(true);
    Data::GameManager->SetComboCounter(INVALID_MATCH_COMBO);
    Data::Camera->Shake(SHAKE_DURATION);
    Data::BoardManager->Reset();
    Zelmor_SoundManager::Instance()->PlayWrongTile();
}

// The pair leaves play at once but is removed only after VALID_TILE_DELAY, so that its effects can
// be seen. Gravity, the check for a stuck board and the check for a cleared level follow in that
// order.
Routine Zelmor_Tile::ValidMatch(Handle<Zelmor_Tile> tile1, Handle<Zelmor_Tile> tile2)
{
    AchievementManager::Instance().TryUnlock(Achievement::first_connection);
    Zelmor_BoardManager& board = *Data::BoardManager;
    // Held until the routine ends, so that no shuffle, hint or bomb button acts on the board
    // between the match and the fall of the tiles.
    const Hold boosters = board.BoostersBlocked.Take();
    ActivateValidMatchFX(*tile1, *tile2);
    // Must come before the wait: from here on neither tile is selectable, and a shuffle that
    // starts meanwhile passes both over.
    board.TakeOutOfPlay(*tile1);
    board.TakeOutOfPlay(*tile2);
    if (board.GravityType() != GravityType::NONE)
        board.StartSetActiveTilesSequence(Data::VALID_TILE_DELAY);
    Zelmor_SoundManager::Instance()->PlayCorrectTile(tile1->Number());
    co_await Seconds(Data::VALID_TILE_DELAY);
    // A shuffle gives tiles new cells over several frames, so the removal and the fall wait until
    // it is done.
    while (board.Shuffling)
        co_await NextFrame();

    board.RemoveTile(*tile1, *tile2);
    board.ActivateGravity({tile1->_nodeReference, tile2->_nodeReference});
    // Asked after gravity, because tiles that fall can open or close routes.
    board.ShuffleIfStuck();
    if (Data::PlaysDuel())
        DuelModeManager::Instance()->CheckIfLevelCleared(false);
    else
        Data::GameManager->CheckIfLevelCleared(false);
}

void Zelmor_Tile::InstantMatch(Zelmor_Tile& tile1, Zelmor_Tile& tile2)
{
    Zelmor_BoardManager& board = *Data::BoardManager;
    ActivateValidMatchFX(tile1, tile2);
    // The player may have picked one of them: the selection goes with them.
    const Zelmor_TileMatchData& selection = Data::TileMatchData();
    for (const Zelmor_Tile* tile : {&tile1, &tile2})
    {
        if (selection.FirstSelectedTile() == tile || selection.SecondSelectedTile() == tile)
            board.Reset();
    }
    Zelmor_SoundManager::Instance()->PlayOpponentMatch();
    board.RemoveTile(tile1, tile2);
    if (Data::IsDuel())
        DuelModeManager::Instance()->CheckIfLevelCleared(false);
    board.ShuffleIfStuck();
}

bool Zelmor_Tile::NoMatchFound()
{
    return !Data::BoardManager->IsValidMatchExist();
}

void Zelmor_Tile::CreateLine(const std::vector<Zelmor_Node*>& path)
{
    m_Line = Data::BoardManager->InstantiateLinePath();
    for (const Zelmor_Node* node : path)
        m_Line->points.push_back(node->Position());
    // The end is set as the line is made. Nothing clears m_Line by hand, so GenerateStar tests it
    // before use.
    Zelmor_BoardManager::DestroyObject(m_Line->Owner(), LINE_DURATION);
}

void Zelmor_Tile::ActivateValidMatchFX(Zelmor_Tile& tile1, Zelmor_Tile& tile2)
{
    Data::BoardManager->StopHintAnimation(true);
    PlayTileMatchAnimation(tile1, tile2);
    Data::GameManager->SetComboCounter(1);
    Data::BoardManager->SpawnCorrectFx(tile1, tile2);
    GenerateStar();
}

void Zelmor_Tile::PlayTileMatchAnimation(Zelmor_Tile& tile1, Zelmor_Tile& tile2)
{
    for (Zelmor_Tile* tile : {&tile1, &tile2})
    {
        // Keeps a hint or selection animation from running on while the tile shrinks.
        tile->Anim().SetEnabled(false);
        Tweener(SHRINK_DURATION, {1, 1, 1}, {0, 0, 0}).Play(tile->Owner(), Tweener::TweenerType::SCALE);
    }
}

void Zelmor_Tile::GenerateStar()
{
    // The line belongs to the tile that ran the search for the player; a search for a booster
    // draws none.
    if (!m_Line)
        return;

    // The points are in the line's own space, and the stars start from global positions.
    const Transform toStage = m_Line->Owner().GlobalTransform();
    // One star for each node of the path: four nodes with a combo that stays at 3 bring 4 x 3 = 12
    // stars.
    for (const Vec2& point : m_Line->points)
    {
        // Compares addresses, not values, so that exactly one star of the line plays the sound,
        // even if two points were equal.
        const bool sounds = &point == &m_Line->points.front() && !Data::IsDuel();
        Zelmor_Star& star = Data::UiManager->SpawnFlyer(Data::BoardManager->starTemplate, toStage.Apply(point));
        star.RandomizeSpeed(Data::MIN_STAR_SPEED, Data::MAX_STAR_SPEED);
        // Worth the combo when it lands, which stands still once the board is cleared.
        star.worth = [] { return Data::CurrentCombo; };
        star.Collect(
            [sounds] {
                Data::UiManager->starPanel.AddStars(Data::CurrentCombo);
                if (sounds)
                    Zelmor_SoundManager::Instance()->PlayStarsGoingUp();
            },
            Data::STAR_COLLECTION_DELAY);
    }
}
} // namespace Zelmor::Glinterra
