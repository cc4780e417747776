/*
 * Runs a blocker from its creation to its end. OnStart explains the kind if that is due and starts
 * a bomb's countdown, which leads to Explode unless DeActivate comes first. Match attempts arrive
 * through Check, whose routine thaws ice beside the matched pair or sends naughty tiles hopping.
 * DeActivate and Explode share m_defused, so a blocker that was defused or has exploded is not
 * defused again.
 */
#include "game/special/special_tile.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/motion/animator.h"
#include "engine/time/time.h"
#include "engine/ui/label.h"
#include "game/board/board_manager.h"
#include "game/board/tile.h"
#include "game/controller/game_manager.h"
#include "game/hud/ui_manager.h"
#include "game/sound/sound_manager.h"
#include "game/state/data.h"
#include "localisation/localization_key.h"
#include "localisation/localization_manager.h"

#include <fmt/core.h>

namespace Zelmor::Glinterra
{
using namespace Data::ConstStrings;

namespace
{
struct Explanation
{
    const char* flag;
    std::string_view text;
};

// A kind without a case gives nothing, and Instruction then leaves the level unsettled for another
// tile.
std::optional<Explanation> ExplanationOf(SpecialTileKind type)
{
    switch (type)
    {
    case SpecialTileKind::NAUGHTY: return Explanation{TILE_NAUGHTY_INIT, LocalizationKey::game_naughtyinfo};
    case SpecialTileKind::FROZEN: return Explanation{TILE_FROZEN_INIT, LocalizationKey::game_freezeinfo};
    case SpecialTileKind::BOMB: return Explanation{TILE_BOMB_INIT, LocalizationKey::game_bombinfo};
    }
    return std::nullopt;
}
} // namespace

// Each creation clears the static flag, which gives a new level its explanation back.
void Zelmor_SpecialTile::OnCreate()
{
    if (!Data::SpecialTile)
        Data::SpecialTile = this;
    Data::SpecialTiles.emplace_back(this);
    instructionIsSet = false;
}

// Swap uses the reference unchecked, so a naughty tile needs it before its first hop.
void Zelmor_SpecialTile::SetTileReference(Zelmor_Tile& tile)
{
    _tileReference = tile;
}

// Instruction goes first, so that time already stands still when a bomb's countdown starts behind
// the panel.
void Zelmor_SpecialTile::OnStart()
{
    Instruction();
    Activate();
}

void Zelmor_SpecialTile::Instruction()
{
    if (instructionIsSet)
        return;
    const auto explanation = ExplanationOf(_specialTileType);
    if (!explanation)
        return;
    // Set before the stored flag is read: the first tile here settles the level even if its kind
    // is already known.
    instructionIsSet = true;
    if (Data::LoadInt(explanation->flag, 1) != 1)
        return;

    // Countdowns, waits and the level timer stand still while the player reads.
    Time::SetScale(0);
    if (instruction)
        instruction->SetActive(true);
    Data::BoardManager->SetActiveTiles(false);
    // Captured by value below, as the callback may outlive this call.
    const std::string flag = explanation->flag;
    SpecialTileInfo& info = Data::UiManager->specialTileInfo;
    info.Show(LocalizationManager::GetTranslation(explanation->text), *this, [flag] { Data::Save(flag, 0); });
    info.ShowSample(static_cast<int>(_specialTileType));
}

void Zelmor_SpecialTile::OnOk()
{
    Time::SetScale(1);
    Data::BoardManager->SetActiveTiles(true);
    if (instruction)
        instruction->SetActive(false);
    Data::UiManager->specialTileInfo.Hide();
}

void Zelmor_SpecialTile::Activate()
{
    // Ice needs nothing here: its tile stays out of play for as long as it carries it.
    if (_specialTileType == Type::BOMB)
        StartRoutine(Countdown());
}

// A second call, as when both matched tiles touch the same ice, stops at m_defused.
void Zelmor_SpecialTile::DeActivate()
{
    if (m_defused)
        return;
    m_defused = true;
    if (_tileReference)
        _tileReference->SetHaveSpecialTile(false);

    if (_specialTileType == Type::BOMB)
    {
        Zelmor_SoundManager::Instance()->StopTileSound();
        Zelmor_SoundManager::Instance()->PlayTileSound(GameSounds::BLOCKER_BOMB_DEFUSE);
        Owner().Destroy();
    }
    else if (_specialTileType == Type::FROZEN)
    {
        if (_frozen.frozenAnim)
            _frozen.frozenAnim->SetEnabled(true);
        if (_frozen.lightSweepAnim)
            _frozen.lightSweepAnim->SetEnabled(false);
        // The tile is back in play already; the ice stays 1.5 seconds more for its thaw to play.
        Owner().DestroyAfter(THAW_DURATION);
    }
}

void Zelmor_SpecialTile::ThawAll()
{
    for (const auto& special : Data::SpecialTiles)
    {
        // The class takes no entry out of the list, so handles of destroyed blockers are skipped.
        if (special && special->_specialTileType == Type::FROZEN)
            special->DeActivate();
    }
}

Routine Zelmor_SpecialTile::Countdown()
{
    while (_bomb.timer > 0)
    {
        co_await Seconds(1);
        // Read once the second is over: a hold at that moment leaves the whole second uncounted.
        if (Data::FreezeTime())
            continue;
        _bomb.timer -= 1;
        // Equality starts the loop once: from 30, after 25 counted seconds. It needs a whole
        // number above 5 at the start.
        if (_bomb.timer == COUNTDOWN_SOUND_FROM)
            Zelmor_SoundManager::Instance()->PlayTileSoundLooped(GameSounds::BLOCKER_BOMB_COUNTDOWN_LOOP_1);
        if (_bomb.timerTxt)
            _bomb.timerTxt->SetText(fmt::format("{}", static_cast<int>(_bomb.timer)));
    }
    Explode();
}

void Zelmor_SpecialTile::Explode()
{
    Log::Info("A bomb has gone off");
    // A DeActivate during the blast then does nothing.
    m_defused = true;
    Zelmor_SoundManager::Instance()->StopTileSound();
    Zelmor_SoundManager::Instance()->PlayTileSound(GameSounds::BLOCKER_BOMB_EXPLODE);
    if (_bomb.explosionFx)
    {
        _bomb.explosionFx->SetActive(true);
        if (Object* picture = _bomb.explosionFx->Parent())
            picture->DestroyAfter(EXPLOSION_DURATION);
    }
    if (_tileReference)
        _tileReference->Owner().DestroyAfter(EXPLOSION_DURATION);

    // The level is lost: no timer runs on behind the popup, and nothing is left to tap.
    Data::GameManager->EndPlay();
    Data::BoardManager->SetActiveTiles(false);
    Data::UiManager->OpenPopupWindow(PopupWindowType::HomeOrRetryWindow);
}

void Zelmor_SpecialTile::Check(bool isValid, const Handle<Zelmor_Tile>& tile1, const Handle<Zelmor_Tile>& tile2)
{
    StartRoutine(CheckSequence(isValid, tile1, tile2));
}

// The handles come by value: the coroutine outlives the call, and a reference could dangle after a
// wait. One naughty tile's run starts the hops of the whole board.
Routine Zelmor_SpecialTile::CheckSequence(bool isValid, Handle<Zelmor_Tile> tile1, Handle<Zelmor_Tile> tile2)
{
    if (isValid && _specialTileType == Type::FROZEN)
    {
        for (const Handle<Zelmor_Tile>& matched : {tile1, tile2})
        {
            if (!matched)
                continue;
            for (const auto& neighbour : matched->AdjacentTiles())
            {
                if (neighbour && neighbour->Carries(Type::FROZEN) && neighbour->SpecialTileReference())
                    neighbour->SpecialTileReference()->DeActivate();
            }
        }
    }
    if (_specialTileType != Type::NAUGHTY)
        co_return;

    if (isValid)
        co_await Seconds(0.25f);
    else
        co_await NextFrame();

    // A copy: a swap may end the level, and with it the list.
    const std::vector<Handle<Zelmor_Tile>> tiles = Data::BoardManager->GridTiles();
    for (const auto& tile : tiles)
    {
        // A matched pair may still be on the grid: 0.25 seconds is shorter than VALID_TILE_DELAY,
        // 0.5.
        if (!tile || tile == tile1 || tile == tile2 || tile->IsMatched() || !tile->Carries(Type::NAUGHTY))
            continue;
        if (const auto& naughty = tile->SpecialTileReference())
            naughty->StartRoutine(naughty->Swap());
    }

    // As long as the wait in Swap, so the one sound meets the hops unless a shuffle delays them.
    co_await Seconds(Naughty::SWAP_DELAY);
    constexpr std::array MOVES{GameSounds::BLOCKER_NAUGHTY_MOVE_1, GameSounds::BLOCKER_NAUGHTY_MOVE_2,
                               GameSounds::BLOCKER_NAUGHTY_MOVE_3};
    Zelmor_SoundManager::Instance()->PlayTileSound(MOVES[Random::Shared().Range(0, static_cast<int>(MOVES.size()))]);
}
} // namespace Zelmor::Glinterra
