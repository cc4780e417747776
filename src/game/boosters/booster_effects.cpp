// What the four boosters do to the board and the clock.
#include "core/tweener.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/motion/animator.h"
#include "game/board/board_manager.h"
#include "game/board/star.h"
#include "game/board/tile.h"
#include "game/boosters/booster.h"
#include "game/controller/game_manager.h"
#include "game/hud/ui_manager.h"
#include "game/sound/sound_manager.h"
#include "game/special/special_tile.h"
#include "game/state/data.h"
#include "online/duel/duel_mode_manager.h"

#include <algorithm>

namespace Zelmor::Glinterra
{
namespace
{
// Has to exceed SHUFFLE_SCALE_DURATION, 0.2, so that the tiles have shrunk to nothing before they
// change places.
constexpr float SHUFFLE_PAUSE = 0.5f;
constexpr float BOMB_SPEED = 1.8f;
constexpr float EXPLOSION_CHECK_DELAY = 1;
constexpr float BOMB_STAR_DELAY = 0.5f;
constexpr float BOMB_STARS_LIFETIME = 5;
constexpr float MIN_BOMB_STAR_SPEED = 0.85f;
constexpr float MAX_BOMB_STAR_SPEED = 1.26f;

std::vector<Handle<Zelmor_Tile>> TilesInPlay()
{
    std::vector<Handle<Zelmor_Tile>> tiles;
    for (const auto& tile : Data::BoardManager->GridTiles())
    {
        if (!tile->IsMatched())
            tiles.push_back(tile);
    }
    return tiles;
}

/// Whether some two tiles that can be picked are equal, so that a shuffle could bring them together.
bool HasEqualSelectableTiles()
{
    std::vector<std::string> ids;
    for (const auto& tile : Data::BoardManager->GridTiles())
    {
        if (tile->IsSelectable())
            ids.push_back(tile->Id());
    }
    // Sorting brings equal ids side by side, so that one pass finds them: b, a, b becomes a, b, b.
    std::ranges::sort(ids);
    return std::ranges::adjacent_find(ids) != ids.end();
}

void AskIfCleared()
{
    if (Data::IsDuel())
        DuelModeManager::Instance()->CheckIfLevelCleared(false);
    else
        Data::GameManager->CheckIfLevelCleared(false);
}
} // namespace

// Works in place. With two tiles the only partner to draw is entry 0, so they are certain to swap;
// a list of none or one is left as it is.
void Zelmor_Booster::ShuffleList(std::vector<Handle<Zelmor_Tile>>& tiles)
{
    // Each entry goes to a place before its own, never where it was.
    for (int i = static_cast<int>(tiles.size()) - 1; i >= 1; --i)
        std::swap(tiles[i], tiles[Random::Shared().Range(0, i)]);
}

void Zelmor_Booster::OnShuffleNeeded()
{
    // Ice that can't be reached would leave the board with no way forward.
    if (!HasEqualSelectableTiles())
    {
        Log::Info("No pair can be made without the frozen tiles: the ice thaws");
        Zelmor_SpecialTile::ThawAll();
    }
    // Asked after the thaw, because the freed tiles may already offer a pair, and then nothing has
    // to move.
    if (!Data::BoardManager->IsValidMatchExist())
        Shuffle();
}

void Zelmor_Booster::Shuffle()
{
    if (IsShuffling())
        return;
    StartRoutine(ShuffleSequence());
}

// Shrinks the tiles in play, deals them out over the same cells and grows them back, until some
// pair can be joined. The first round always runs, even on a board that has a pair, since the
// player may ask for a shuffle at any time. A round takes about 0.7 seconds: the pause of 0.5 and
// the growth of 0.2.
Routine Zelmor_Booster::ShuffleSequence()
{
    Zelmor_BoardManager& board = *Data::BoardManager;
    // Kept over all rounds, until the routine ends. ValidMatch and ExplosionCheck wait for it
    // before they let tiles fall.
    const Hold shuffling = board.Shuffling.Take();
    bool stuck = true;
    while (stuck)
    {
        board.StopHintAnimation(false);
        board.Reset();
        // Only the tiles in play: a matched pair is still on its way out, and keeps its place.
        std::vector<Handle<Zelmor_Tile>> tiles = TilesInPlay();
        // Collected before the list is mixed and used again for the dealing, so that the same
        // cells are filled afterwards and the gaps stay gaps.
        std::vector<Zelmor_Node*> cells;
        cells.reserve(tiles.size());
        for (const auto& tile : tiles)
            cells.push_back(tile->NodeReference());
        ShuffleList(tiles);
        for (const auto& tile : tiles)
        {
            tile->Anim().SetEnabled(false);
            Tweener(SHUFFLE_SCALE_DURATION, {1, 1, 1}, {0, 0, 0}).Play(tile->Owner(), Tweener::TweenerType::SCALE);
        }
        Zelmor_SoundManager::Instance()->PlayShuffle(true);
        co_await Seconds(SHUFFLE_PAUSE);

        // The cells in the board's order, each given the next tile of the mixed list.
        std::ranges::sort(cells, std::less<>());
        for (std::size_t k = 0; k < tiles.size(); ++k)
        {
            // A tile may have gone during the pause. Its cell is passed over with it, which keeps
            // the two lists in step.
            if (!tiles[k])
                continue;
            tiles[k]->Owner().SetPosition(cells[k]->Position());
            // The position is only what is seen; the link is what path searches and gravity go by,
            // so the two must change together.
            Zelmor_BoardManager::Link(*tiles[k], *cells[k]);
        }
        // Needs every link in place, and must come before the search for a pair below.
        board.UpdateWalkableNode();
        co_await EndOfFrame();

        for (const auto& tile : tiles)
        {
            if (tile)
                Tweener(SHUFFLE_SCALE_DURATION, {0, 0, 0}, {1, 1, 1}).Play(tile->Owner(), Tweener::TweenerType::SCALE);
        }
        Zelmor_SoundManager::Instance()->PlayShuffle(false);
        co_await Seconds(SHUFFLE_SCALE_DURATION);

        // The animators come back only after the growth, so that they don't disturb the tween.
        for (const auto& tile : tiles)
        {
            if (tile)
                tile->Anim().SetEnabled(true);
        }
        board.SetTileAdjacent();
        stuck = !board.IsValidMatchExist();
        // With no two equal tiles to pick, further mixing could not help, so the ice thaws. If the
        // pairs still can't be joined where they stand, the loop goes another round.
        if (stuck && !HasEqualSelectableTiles())
        {
            Zelmor_SpecialTile::ThawAll();
            stuck = !board.IsValidMatchExist();
        }
    }
}

void Zelmor_Booster::Hint()
{
    // Emptied first, so that the list holds this hint's pair and nothing from an earlier one.
    Data::TileHint.clear();
    m_hintActive = true;
    Zelmor_SoundManager::Instance()->PlayHint();
    // Frozen tiles are passed over: the hint never shows a pair that can't be taken.
    const auto pair = Data::BoardManager->FindValidMatch();
    if (!pair)
        return;
    for (Zelmor_Tile* tile : {pair->first, pair->second})
    {
        Data::TileHint.emplace_back(tile);
        tile->Anim().SetEnabled(true);
        tile->Anim().SetTrigger(Zelmor_Tile::START_HINT);
    }
}

// Draws pairs until BOMB_COUNT is reached: for 4 bombs, two rounds of two tiles. Fewer come back
// when the pairs run out: ids a, a, b, c give only the two a. Frozen tiles can be hit too, since
// TilesInPlay leaves out only the matched ones.
std::vector<Handle<Zelmor_Tile>> Zelmor_Booster::PickBombTargets() const
{
    std::vector<Handle<Zelmor_Tile>> left = TilesInPlay();
    std::vector<Handle<Zelmor_Tile>> picks;
    const auto partnerOf = [&left](const Zelmor_Tile& tile) {
        return std::ranges::find_if(left,
                                    [&tile](const auto& other) { return other != &tile && other->Id() == tile.Id(); });
    };
    // Each round adds two, so an odd BOMB_COUNT would be passed by one.
    while (picks.size() < BOMB_COUNT)
    {
        // Only a tile with a partner: the bombs take whole pairs, so that none is left alone.
        std::vector<Handle<Zelmor_Tile>> paired;
        std::ranges::copy_if(left, std::back_inserter(paired),
                             [&](const auto& tile) { return partnerOf(*tile) != left.end(); });
        if (paired.empty())
            break;
        const Handle<Zelmor_Tile> first = Random::Shared().Pick(paired);
        // Looked up while both are still in the list. Only the first tile is random; its partner
        // is the first equal one in the list's order.
        const Handle<Zelmor_Tile> second = *partnerOf(*first);
        for (const auto& tile : {first, second})
        {
            picks.push_back(tile);
            std::erase(left, tile);
        }
    }
    return picks;
}

void Zelmor_Booster::SpawnBomb(Vec2 from)
{
    const std::vector<Handle<Zelmor_Tile>> targets = PickBombTargets();
    // Leaves before the flag and the hold are taken, as no ExplosionCheck would follow to give
    // them back.
    if (targets.empty())
        return;

    m_bombActive = true;
    Zelmor_BoardManager& board = *Data::BoardManager;
    Hold selection = board.TileSelectionBlocked.Take();
    std::vector<Zelmor_Node*> nodes;
    for (const auto& tile : targets)
    {
        // Noted now, because the tiles may be gone by the time ExplosionCheck hands their cells to
        // gravity.
        nodes.push_back(tile->NodeReference());
        // Defused as it is picked: it can't go off while the bomb is on its way.
        if (tile->Carries(SpecialTileKind::BOMB) && tile->SpecialTileReference())
            tile->SpecialTileReference()->DeActivate();
        // Done before the bomb takes off, so that a shuffle during its flight neither moves the
        // target nor deals another tile into its cell.
        board.TakeOutOfPlay(*tile);

        Zelmor_Star& flyer = Data::UiManager->SpawnFlyer(bombTemplate, from);
        flyer.target = tile->Owner();
        flyer.speed = BOMB_SPEED;
        // The callback keeps its own handle, so that BombTiles can tell when the tile has gone
        // before the bomb lands.
        flyer.Collect([this, tile] { BombTiles(tile); }, 0);
    }
    // The hold moves into the routine, which keeps tiles from being selected until the board has
    // settled.
    StartRoutine(ExplosionCheck(std::move(nodes), std::move(selection)));
}

void Zelmor_Booster::BombTiles(Handle<Zelmor_Tile> tile)
{
    if (!tile)
        return;
    // Read before the removal, since the blast and its stars still need the place.
    const Vec2 position = tile->Owner().GlobalPosition();
    Data::BoardManager->RemoveTile(*tile);
    Object& blast = Instantiate(bombExplosion, *Data::UiManager->flyerParent);
    blast.SetGlobalPosition(position);
    blast.DestroyAfter(BLAST_DURATION);
    Zelmor_SoundManager::Instance()->PlayBomb();
    SpawnBombStars(position);
    AskIfCleared();
}

void Zelmor_Booster::SpawnBombStars(Vec2 position)
{
    Object& burst = Instantiate(bombStarsTemplate, *Data::UiManager->flyerParent);
    burst.SetGlobalPosition(position);
    for (Zelmor_Star* star : burst.FindAll<Zelmor_Star>())
    {
        star->RandomizeSpeed(MIN_BOMB_STAR_SPEED, MAX_BOMB_STAR_SPEED);
        // Always 1, whatever the combo, and the same amount that the star adds when collected.
        star->worth = [] { return 1; };
        star->Collect([] { Data::UiManager->starPanel.AddStars(1); }, BOMB_STAR_DELAY);
    }
    burst.DestroyAfter(BOMB_STARS_LIFETIME);
}

// Both parameters come by value, because the routine uses them after its waits, when SpawnBomb has
// long returned.
Routine Zelmor_Booster::ExplosionCheck(std::vector<Zelmor_Node*> nodes, Hold selection)
{
    Zelmor_BoardManager& board = *Data::BoardManager;
    if (board.GravityType() != GravityType::NONE)
        board.StartSetActiveTilesSequence(EXPLOSION_CHECK_DELAY);
    co_await Seconds(EXPLOSION_CHECK_DELAY);
    while (board.Shuffling)
        co_await NextFrame();

    // Gravity runs once for all the bombed cells together. Whether a pair is left is asked only
    // after it, as the fall changes the routes.
    board.ActivateGravity(nodes);
    AskIfCleared();
    board.ShuffleIfStuck();
    // From here TakesUse accepts the next bomb.
    m_bombActive = false;
    Zelmor_SoundManager::Instance()->PlayStarsGoingUp();
    selection.Release();
}

Routine Zelmor_Booster::FreezeTime()
{
    m_freezetimeActive = true;
    // Separate from the holds of the dialog and the introductions: closing either during the 60
    // seconds does not restart the clock.
    Hold freeze = Data::HoldTime();
    Zelmor_UiManager& ui = *Data::UiManager;
    ui.StartRoutine(ui.timePanel.TimeFreeze(true));
    Zelmor_SoundManager::Instance()->PlayFreeze();
    co_await Seconds(FREEZE_DURATION);

    freeze.Release();
    ui.StartRoutine(ui.timePanel.TimeFreeze(false));
    Zelmor_SoundManager::Instance()->PlayFreeze();
    // While the flag is set TakesUse refuses another freeze, so two of them don't overlap.
    m_freezetimeActive = false;
}
} // namespace Zelmor::Glinterra
