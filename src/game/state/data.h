// The player's stored state, and the registry and state of the running level. Main thread only.
#pragma once

#include "engine/scene/handle.h"
#include "game/state/const_strings.h"
#include "game/state/latch.h"

#include <string>
#include <string_view>
#include <vector>

namespace Zelmor::Glinterra
{
class Zelmor_BoardManager;
class Zelmor_Camera;
class Zelmor_GameManager;
class Zelmor_LevelGenerator;
class Zelmor_SpecialTile;
class Zelmor_Tile;
class Zelmor_TileMatchData;
class Zelmor_UiManager;
} // namespace Zelmor::Glinterra

namespace Zelmor::Glinterra::Data
{
/// Seconds between a valid match and the removal of its tiles.
inline constexpr float VALID_TILE_DELAY = 0.5f;
inline constexpr float MIN_STAR_SPEED = 1.25f;
inline constexpr float MAX_STAR_SPEED = 1.5f;
/// Seconds before a reward star flies.
inline constexpr float STAR_COLLECTION_DELAY = 0.5f;
inline constexpr int TOTAL_AVATAR_COUNT = 28;
inline constexpr int TOTAL_BACKGROUND_COUNT = 18;

/// Forgets all that is held in memory. The app calls it once it has opened the preference store.
void BeginRun();

// The level scene's registry. A component takes its slot when it is created, if the slot is empty.
inline Handle<Zelmor_GameManager> GameManager;
inline Handle<Zelmor_LevelGenerator> LevelGenerator;
inline Handle<Zelmor_BoardManager> BoardManager;
inline Handle<Zelmor_UiManager> UiManager;
inline Handle<Zelmor_Camera> Camera;
inline Handle<Zelmor_SpecialTile> SpecialTile;

// The running level.
inline int CollectedStar = 0;
inline int CurrentCombo = 0;
inline bool NoTimer = false;
/// The pair that the hint booster shows.
inline std::vector<Handle<Zelmor_Tile>> TileHint;
inline std::vector<Handle<Zelmor_SpecialTile>> SpecialTiles;
/// The level timer and the bomb countdowns stand still for as long as anyone keeps a hold.
Hold HoldTime();
bool FreezeTime();
/// The pair being selected; an empty one after DropTileMatchData.
Zelmor_TileMatchData& TileMatchData();
void DropTileMatchData();
/// Clears the stars, the combo and the freeze, when a level is left.
void Reset();

// The board of a level that was left, for the player to come back to.
void SaveLevel();
void DeleteSavedLevel();

// Any key of the preference store.
void Save(std::string_view key, int value);
void Save(std::string_view key, std::string_view value);
void SaveFloat(std::string_view key, float value);
/// A fraction would be cut off: use SaveFloat.
void Save(std::string_view key, std::floating_point auto value) = delete;
int LoadInt(std::string_view key, int defaultValue = 0);
std::string LoadString(std::string_view key, std::string_view defaultValue = {});
float LoadFloat(std::string_view key);
bool IsExist(std::string_view key);
void Delete(std::string_view key);
/// A count of what the player has, such as gems or boosters: a damaged one below zero reads as none.
int LoadAmount(std::string_view key);
/// Adds to such a count, stopping at the largest number that it holds rather than wrapping round, and gives the new
/// count.
int AddAmount(std::string_view key, int count);

// Numbers kept in the save encoding. One that an older version stored plainly is moved over.
void SaveSafe(std::string_view key, int value);
/// An entry that can't be decoded gives the default; its text is kept under "damagedsafe" + key.
int LoadSafe(std::string_view key, int defaultValue);

// Progress. Every setter from here on also stores its value.
/// The level being played, or to be played next.
int CurrentLevel();
void SetCurrentLevel(int level);
bool IsHardLevel(int level);
/// The fill of the gift meter.
int CurrentRewardStar();
void SetCurrentRewardStar(int stars);
/// The wallet.
int CollectedGem();
void SetCollectedGem(int gems);
/// Gems that fly into the wallet when the next level starts.
int CurrentCollectedGem();
void SetCurrentCollectedGem(int gems);

// The player's choices.
/// -1 for none.
int GetSelectedAvatar();
std::string GetNickName();
void SetNickName(std::string_view nickName);
const std::string& BackgroundId();
void SetBackgroundId(std::string_view id);
/// The names of the chosen tile sets, with an empty text for each of the others, in an order of its own.
/// It is read once a run, so change it through SetTileSetChosen.
std::vector<std::string>& TileCustomId();
bool IsTileSetChosen(std::string_view name);
/// Leaves the count of chosen sets alone: Zelmor_CustomItem keeps that.
void SetTileSetChosen(std::string_view name, bool chosen);
/// The sets that a new player has.
std::vector<std::string> DefaultTileSets();
inline const auto& TileSetList()
{
    return ConstStrings::TILE_SET_LIST;
}
/// How many tile sets count as chosen.
int CustomTileSelected();
/// The key that holds the tile set of the current level.
std::string SaveTileSkin();

// Flags; all are set for a new player.
bool IsTutorial();
bool IsDuel();
/// A duel is played: one was asked for, and the tutorial, which a new player plays first whatever was asked, is done.
bool PlaysDuel();
bool IsDuelFirstTime();
bool IsTileBombFirstTime();
bool IsTileFrozenFirstTime();
bool IsTileNaughtyFirstTime();
bool IsShuffleFirstTime();
bool IsHintFirstTime();
bool IsBombFirstTime();
bool IsFreezeFirstTime();
bool IsSoundOn();
bool IsMusicOn();
bool IsVibrationOn();
bool IsNotifOn();
bool IsShowRateUs();

/// False once the rate-us popup was handled at the current level.
bool ShowRateUsInLevel();
} // namespace Zelmor::Glinterra::Data
