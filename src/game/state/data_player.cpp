/*
 * Gives typed access to the player's stored amounts, choices and flags. Nothing is cached here:
 * the getters go to the store through LoadInt, LoadString or LoadAmount on each call. Only the
 * current level, which is part of two keys, comes from the cache behind CurrentLevel.
 */
#include "game/state/data.h"

#include <algorithm>
#include <limits>

namespace Zelmor::Glinterra::Data
{
using namespace ConstStrings;

namespace
{
constexpr int NO_AVATAR = -1;
constexpr int DEFAULT_TILE_SET_COUNT = 5;

// A missing entry reads as 1, so new players start with the flag set; any number other than 1
// counts as unset.
bool IsFlagSet(std::string_view key)
{
    return LoadInt(key, 1) == 1;
}
} // namespace

int LoadAmount(std::string_view key)
{
    return std::max(LoadInt(key, 0), 0);
}

int AddAmount(std::string_view key, int count)
{
    // The sum is made in 64 bits, before the clamp: 2147483647 + 1 stays 2147483647, and 3 - 5
    // gives 0.
    const auto amount = static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{LoadAmount(key)} + count, 0, std::numeric_limits<int>::max()));
    Save(key, amount);
    return amount;
}

int CurrentRewardStar()
{
    return LoadAmount(STAR_REWARD);
}

void SetCurrentRewardStar(int stars)
{
    Save(STAR_REWARD, stars);
}

int CollectedGem()
{
    return LoadAmount(COLLECTED_GEM);
}

void SetCollectedGem(int gems)
{
    Save(COLLECTED_GEM, gems);
}

int CurrentCollectedGem()
{
    return LoadAmount(CURRENT_COLLECTED_GEM);
}

void SetCurrentCollectedGem(int gems)
{
    Save(CURRENT_COLLECTED_GEM, gems);
}

int GetSelectedAvatar()
{
    const int avatar = LoadInt(SELECTED_AVATAR, NO_AVATAR);
    return avatar >= 0 && avatar <= TOTAL_AVATAR_COUNT ? avatar : NO_AVATAR;
}

std::string GetNickName()
{
    return LoadString(NICK_NAME);
}

void SetNickName(std::string_view nickName)
{
    Save(NICK_NAME, nickName);
}

int CustomTileSelected()
{
    return LoadInt(CUSTOM_TILE_SELECTED, DEFAULT_TILE_SET_COUNT);
}

std::string SaveTileSkin()
{
    return std::to_string(CurrentLevel()) + CURRENT_TILE_SKIN;
}

bool IsTutorial()
{
    return IsFlagSet(TUTORIAL);
}

bool IsDuel()
{
    return IsFlagSet(DUEL);
}

bool PlaysDuel()
{
    // With both flags at 1, as for a new player, this is false until the tutorial flag changes.
    return IsDuel() && !IsTutorial();
}

bool IsDuelFirstTime()
{
    return IsFlagSet(DUEL_FIRST_TIME);
}

bool IsTileBombFirstTime()
{
    return IsFlagSet(TILE_BOMB_INIT);
}

bool IsTileFrozenFirstTime()
{
    return IsFlagSet(TILE_FROZEN_INIT);
}

bool IsTileNaughtyFirstTime()
{
    return IsFlagSet(TILE_NAUGHTY_INIT);
}

bool IsShuffleFirstTime()
{
    return IsFlagSet(SHUFFLE_INIT);
}

bool IsHintFirstTime()
{
    return IsFlagSet(HINT_INIT);
}

bool IsBombFirstTime()
{
    return IsFlagSet(BOMB_INIT);
}

bool IsFreezeFirstTime()
{
    return IsFlagSet(FREEZE_INIT);
}

bool IsSoundOn()
{
    return IsFlagSet(SOUND);
}

bool IsMusicOn()
{
    return IsFlagSet(MUSIC);
}

bool IsVibrationOn()
{
    return IsFlagSet(VIBRATION);
}

bool IsNotifOn()
{
    return IsFlagSet(NOTIF);
}

bool IsShowRateUs()
{
    return IsFlagSet(SHOW_RATE_US);
}

bool ShowRateUsInLevel()
{
    // At level 7 the key is ShowRateUs7: a stored 7 gives false, while a missing entry reads as 1
    // and gives true.
    return LoadInt(SHOW_RATE_US + std::to_string(CurrentLevel()), 1) != CurrentLevel();
}
} // namespace Zelmor::Glinterra::Data
