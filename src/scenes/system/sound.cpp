/*
 * Creates the sound manager and fills it: first its audio sources, then the maps from sound to
 * clip, then the clips that have fields of their own. Clips are given by name alone, so a misspelt
 * name still compiles. The manager is returned fully filled, and the order of the filling steps is
 * free, as none reads what another has written.
 */
#include "scenes/system/sound.h"

#include "game/sound/sound_manager.h"

namespace Zelmor::Glinterra
{
namespace
{
constexpr float MUSIC_VOLUME = 0.5f;
// The highest tile id that has an instrument; the ids start at 1, not at 0.
constexpr int INSTRUMENT_TILES = 30;

// Each source gets a child object of its own, named after its use, so that the sources can be told
// apart in the scene.
AudioSource& AddSource(Object& parent, std::string name)
{
    return parent.AddChild(std::move(name)).Add<AudioSource>();
}

void AddSources(Zelmor_SoundManager& manager)
{
    Object& object = manager.Owner();
    manager._boosterSource = AddSource(object, "Boosters");
    manager._tileSource = AddSource(object, "Tiles");
    manager._specialTileSource = AddSource(object, "SpecialTiles");
    manager._otherSource = AddSource(object, "Other");
    manager._uiSource = AddSource(object, "Interface");

    auto& music = AddSource(object, "Music");
    // Off until the setting is read, so that a player who muted it never hears its first note.
    music.SetEnabled(false);
    // Set while the source is still disabled: whoever enables it later gets the music at half
    // volume without having to set it.
    music.volume = MUSIC_VOLUME;
    music.SetMusic({"music"});
    manager._bgmSource = music;
}

// Each clip's name is its key in lower case, as TILE_MATCH_DESSERT gives "tile_match_dessert".
// Variants with a number, such as TILE_MATCH_FAIL_1 and TILE_MATCH_FAIL_2, are separate keys with
// an entry each. A new sound needs a line here, since nothing derives the entries from the enum.
void AddGameSounds(Zelmor_SoundManager::GameSoundsMap& map)
{
    using enum GameSounds;
    map.insert({
        {BOOSTER_HINT, {"booster_hint"}},
        {BOOSTER_BOMB, {"booster_bomb"}},
        {BOOSTER_SHUFFLE_START, {"booster_shuffle_start"}},
        {BOOSTER_SHUFFLE_END, {"booster_shuffle_end"}},
        {BOOSTER_TIMEFREEZE, {"booster_timefreeze"}},
        {TILE_MOVETOGETHER, {"tile_movetogether"}},
        {TILE_MATCH_FAIL_1, {"tile_match_fail_1"}},
        {TILE_MATCH_FAIL_2, {"tile_match_fail_2"}},
        {TILE_MATCH_SELECT_GENERIC_1, {"tile_match_select_generic_1"}},
        {TILE_MATCH_SELECT_GENERIC_2, {"tile_match_select_generic_2"}},
        {TILE_MATCH_SELECT_GENERIC_3, {"tile_match_select_generic_3"}},
        {TILE_MATCH_GENERIC_1, {"tile_match_generic_1"}},
        {TILE_MATCH_GENERIC_2, {"tile_match_generic_2"}},
        {TILE_MATCH_GENERIC_3, {"tile_match_generic_3"}},
        {TILE_MATCH_DESSERT, {"tile_match_dessert"}},
        {TILE_MATCH_TOOLS, {"tile_match_tools"}},
        {BLOCKER_BOMB_DEFUSE, {"blocker_bomb_defuse"}},
        {BLOCKER_BOMB_COUNTDOWN_LOOP_1, {"blocker_bomb_countdown_loop_1"}},
        {BLOCKER_BOMB_COUNTDOWN_LOOP_2, {"blocker_bomb_countdown_loop_2"}},
        {BLOCKER_BOMB_EXPLODE, {"blocker_bomb_explode"}},
        {BLOCKER_NAUGHTY_MOVE_1, {"blocker_naughty_move_1"}},
        {BLOCKER_NAUGHTY_MOVE_2, {"blocker_naughty_move_2"}},
        {BLOCKER_NAUGHTY_MOVE_3, {"blocker_naughty_move_3"}},
        {BLOCKER_NAUGHTY_EXPLODE, {"blocker_naughty_explode"}},
    });
}

// Follows the same naming as the game sounds, but with keys from another enum. Each function opens
// its own enum inside its body, so the short names of the two never meet in one scope.
void AddUISounds(Zelmor_SoundManager::UISoundsMap& map)
{
    using enum UISounds;
    map.insert({
        {CLICK_GENERIC, {"click_generic"}},
        {CLICK_CLOSE, {"click_close"}},
        {CLICK_SELECTMENU, {"click_selectmenu"}},
        {CLICK_LEADERBOARD, {"click_leaderboard"}},
        {CLICK_GEM, {"click_gem"}},
        {LEVEL_START, {"level_start"}},
        {CLICK_LEVEL_END_CONTINUE, {"click_level_end_continue"}},
        {NOTIFICATION, {"notification"}},
        {LEVELEND_CRYSTALCOUNTER_START, {"levelend_crystalcounter_start"}},
        {LEVELEND_CRYSTALCOUNTER_LOOP, {"levelend_crystalcounter_loop"}},
        {LEVELEND_CRYSTALCOUNTER_REWARD, {"levelend_crystalcounter_reward"}},
        {TIMER_NOTIFICATION, {"timer_notification"}},
        {TIMER_COUNTDOWN, {"timer_countdown"}},
        {TILE_STARFILLUP_1, {"tile_starfillup_1"}},
        {TILE_STARFILLUP_2, {"tile_starfillup_2"}},
        {TILE_STARFILLUP_3, {"tile_starfillup_3"}},
        {LEVEL_END_BONUSCLAIMED, {"level_end_bonusclaimed"}},
        {CONFETTI_STINGER, {"confetti_stinger"}},
    });
}

void AddInstruments(Zelmor_SoundManager::AudioClipMap& map)
{
    // The bound is included, so the clips run from "instrument_1" to "instrument_30", and the key
    // is the tile's id itself, not an index from 0.
    for (int tileId = 1; tileId <= INSTRUMENT_TILES; ++tileId)
        map[tileId] = {fmt::format("instrument_{}", tileId)};
}

// These names don't follow from the fields: `_uiBtn1` plays "button_1" and `_addGemButton` plays
// "add_gem". Renaming a field must therefore leave its string alone.
void AddSingleClips(Zelmor_SoundManager& manager)
{
    manager._correctTile = {"correct_tile"};
    manager._opponentCorrectTile = {"opponent_correct_tile"};
    manager._quickSwish = {"quick_swish"};
    manager._doubleContinueBtnAppear = {"double_continue_button_appear"};
    manager._continueBtn = {"continue_button"};
    manager._uiBtn1 = {"button_1"};
    manager._uiBtn2 = {"button_2"};
    manager._uiBtn3 = {"button_3"};
    manager._addGemButton = {"add_gem"};
    manager._popupSlide = {"popup_slide"};
    manager._spinWheel = {"spin_wheel"};
    manager._diamond = {"diamond"};
}
} // namespace

Zelmor_SoundManager& BuildSoundManager(Object& parent)
{
    auto& manager = parent.AddChild("SoundManager").Add<Zelmor_SoundManager>();
    AddSources(manager);
    AddGameSounds(manager.gameSoundsMap);
    AddUISounds(manager.UISoundMap);
    AddInstruments(manager._instrumentMatchAudioClip);
    AddSingleClips(manager);
    return manager;
}
} // namespace Zelmor::Glinterra
