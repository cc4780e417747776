// The fixed texts of the game: scene names, preference keys, event names and the names of the tile sets.
#pragma once

#include <array>
#include <string_view>

namespace Zelmor::Glinterra::Data::ConstStrings
{
// Arrays rather than string views, so that they also pass as const char* and join a std::string
// with +, as in SaveTileSkin.
inline constexpr char MAIN_SCENE[] = "Main";
inline constexpr char GAME_SCENE[] = "Game";
// The same text as the preference key TUTORIAL, but a constant of its own: one can change without
// the other.
inline constexpr char TUTORIAL_SCENE[] = "Tutorial";

inline constexpr char NAUGHTY_ID[] = "00";
inline constexpr int REQUEST_NOTIF_CONSENT_AFTER_LEVEL = 3;
/// The size of the gift meter.
inline constexpr int MAX_STAR_REWARD = 5000;

// Keys of safe entries. The semicolon is part of what players have stored.
inline constexpr char CURRENT_LEVEL[] = "CurrentLevel;";
inline constexpr char LEVEL_CUSTOM_EVENT[] = "LevelCustomEvent";

// What the player has won and holds.
inline constexpr char STAR_REWARD[] = "StarReward";
inline constexpr char COLLECTED_STAR[] = "CollectedStar";
inline constexpr char BUCKETED_SCORE[] = "BucketedScore";
// Read through LoadAmount, so a stored -3 counts as 0 gems.
inline constexpr char COLLECTED_GEM[] = "CollectedGem";
// An entry apart from COLLECTED_GEM: writing one leaves the other as it is, so moving gems between
// them takes two writes.
inline constexpr char CURRENT_COLLECTED_GEM[] = "CurrentCollectedGem";
inline constexpr char CURRENT_SHUFFLE[] = "CurrentShuffle";
inline constexpr char CURRENT_HINT[] = "CurrentHint";
inline constexpr char CURRENT_BOMB[] = "CurrentBomb";
inline constexpr char CURRENT_FREEZE[] = "CurrentFreeze";

// What the player has chosen.
inline constexpr char NICK_NAME[] = "NickName";
// Holds a number; a negative one reads as -1, no avatar.
inline constexpr char SELECTED_AVATAR[] = "SelectedAvatar";
inline constexpr char BACKGROUND_ID[] = "BackgroundId";
// Holds a count. The names of the chosen sets are stored under the tile set keys below.
inline constexpr char CUSTOM_TILE_SELECTED[] = "CustomTileSelected";
// This switch and the three after it are read through IsFlagSet: a missing entry counts as on.
inline constexpr char SOUND[] = "SOUND";
inline constexpr char MUSIC[] = "MUSIC";
inline constexpr char VIBRATION[] = "VIBRATION";
inline constexpr char NOTIF[] = "NOTIF";

// Flags that hold 1 until the player has seen the thing.
inline constexpr char TUTORIAL[] = "Tutorial";
inline constexpr char DUEL_FIRST_TIME[] = "DuelFirstTime";
// Instruction hands the panel a callback that stores 0 here, after which a bomb tile no longer
// explains itself.
inline constexpr char TILE_BOMB_INIT[] = "TileBombInit";
inline constexpr char TILE_FROZEN_INIT[] = "TileFrozenInit";
inline constexpr char TILE_NAUGHTY_INIT[] = "TileNaughtyInit";
inline constexpr char SHUFFLE_INIT[] = "ShuffleInit";
inline constexpr char HINT_INIT[] = "HintInit";
// Read by IsBombFirstTime; the bomb tile has its own flag, TILE_BOMB_INIT, and neither changes the
// other.
inline constexpr char BOMB_INIT[] = "BombInit";
inline constexpr char FREEZE_INIT[] = "FreezeInit";
// Used twice: alone as a flag, and with a level number behind it, such as ShowRateUs7, for a
// single level.
inline constexpr char SHOW_RATE_US[] = "ShowRateUs";

// Duels.
inline constexpr char DUEL[] = "Duel";
inline constexpr char DUEL_COUNT[] = "DuelCount";
inline constexpr char REMAINING_DUEL_COUNT[] = "RemainingDuelCount";
inline constexpr char COOL_DOWN_START[] = "CoolDownStart";

// A level that was left.
inline constexpr char SAVED_LEVEL[] = "SavedLevel";
inline constexpr char SAVE_TIMER[] = "SaveTimer";
// The end of a key: SaveTileSkin puts the level in front, so level 12 has 12CurrentTileSkin.
inline constexpr char CURRENT_TILE_SKIN[] = "CurrentTileSkin";

// Analytics events.
inline constexpr char REWARDED_LEVEL_ENDSCREEN[] = "rewarded_level_endscreen";
inline constexpr char REWARDED_HINT[] = "rewarded_hint";
inline constexpr char REWARDED_BOMB[] = "rewarded_bomb";
inline constexpr char REWARDED_FREEZE[] = "rewarded_freeze";
inline constexpr char BOOSTER_SHUFFLE[] = "booster_shuffle";
inline constexpr char BOOSTER_HINT[] = "booster_hint";
inline constexpr char BOOSTER_BOMB[] = "booster_bomb";
inline constexpr char BOOSTER_FREEZE[] = "booster_freeze";

// Tile sets. Each name is also the key under which the set is stored as chosen.
inline constexpr char ICECREAM[] = "icecream";
inline constexpr char FLOWERS[] = "flowers";
inline constexpr char CHAIRS[] = "chairs";
inline constexpr char BAGS[] = "bags";
inline constexpr char KITCHENWARE[] = "kitchenware";
// Number 6 in TILE_SET_LIST but index 12 in TILE_SET_SLOTS: a catalogue number is no slot index.
inline constexpr char SEAANIMALS[] = "seaanimals";
inline constexpr char SHOES[] = "shoes";
inline constexpr char MAKEUP[] = "makeup";
inline constexpr char FRUITS[] = "fruits";
inline constexpr char SPORTS[] = "sports";
inline constexpr char INSTRUMENTS[] = "instruments";
inline constexpr char CROWNS[] = "crowns";
// The text is both key and stored value: changing a letter would orphan what players have stored.
inline constexpr char DESERTS[] = "deserts";
inline constexpr char CAKES[] = "cakes";
inline constexpr char DONUTS[] = "donuts";
inline constexpr char CUPCAKES[] = "cupcakes";
inline constexpr char EMOJI[] = "emoji";
// For a new player this key holds the animals, so the key alone doesn't tell which set is chosen.
inline constexpr char BREAKFAST[] = "breakfast";
inline constexpr char FASTFOOD[] = "fastfood";
inline constexpr char ANIMALS[] = "animals";
inline constexpr char HATS[] = "hats";
inline constexpr char GARDENING[] = "gardening";
inline constexpr char MONSTERS[] = "monsters";
inline constexpr char CLOTHES[] = "clothes";
inline constexpr char POPART[] = "popart";
inline constexpr char OFFICE[] = "office";
inline constexpr char LETTERS[] = "letters";
inline constexpr char MEDICAL[] = "medical";
inline constexpr char FACES[] = "faces";
inline constexpr char BABY[] = "baby";
inline constexpr char OUTDOOR[] = "outdoor";
inline constexpr char CACTUS[] = "cactus";
inline constexpr char CANDLES[] = "candles";
// The last catalogue number, 34.
inline constexpr char CATS[] = "cats";

/// By catalogue number, which starts at 1.
inline constexpr auto TILE_SET_LIST = std::to_array<std::string_view>(
    {"",        ICECREAM, FLOWERS,     CHAIRS, BAGS,      KITCHENWARE, SEAANIMALS, SHOES,    MAKEUP,
     FRUITS,    SPORTS,   INSTRUMENTS, CROWNS, DESERTS,   CAKES,       DONUTS,     CUPCAKES, EMOJI,
     BREAKFAST, FASTFOOD, ANIMALS,     HATS,   GARDENING, MONSTERS,    CLOTHES,    POPART,   OFFICE,
     LETTERS,   MEDICAL,  FACES,       BABY,   OUTDOOR,   CACTUS,      CANDLES,    CATS});
} // namespace Zelmor::Glinterra::Data::ConstStrings
