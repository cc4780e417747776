/*
 * Holds the state of a run in memory and reads stored choices when they are first asked for.
 * Level, background and tile sets are cached in one struct, and their setters write both the cache
 * and the store. BeginRun empties the cache, while Reset clears only the stars, the combo and the
 * freeze. The tile sets live in slots, each with its own key, and a slot may hold a set other than
 * the one it is named after.
 */
#include "game/state/data.h"

#include "engine/base/log.h"
#include "game/board/tile_match_data.h"
#include "game/level/level_catalog.h"
#include "services/remote_config/firebase_controller.h"

#include <algorithm>
#include <optional>

namespace Zelmor::Glinterra::Data
{
using namespace ConstStrings;

namespace
{
constexpr int FIRST_LEVEL = 1;
constexpr std::string_view DEFAULT_BACKGROUND = "bg10";

struct TileSetSlot
{
    std::string_view key;
    std::string_view defaultSet;
};

/// A new player has the animals through the slot of the breakfast set.
constexpr auto TILE_SET_SLOTS = std::to_array<TileSetSlot>({{ICECREAM, ICECREAM},
                                                            {FLOWERS, ""},
                                                            {CHAIRS, ""},
                                                            {BAGS, ""},
                                                            {KITCHENWARE, ""},
                                                            {SHOES, ""},
                                                            {DESERTS, ""},
                                                            {MAKEUP, MAKEUP},
                                                            {FRUITS, FRUITS},
                                                            {SPORTS, SPORTS},
                                                            {INSTRUMENTS, INSTRUMENTS},
                                                            {CROWNS, CROWNS},
                                                            {SEAANIMALS, SEAANIMALS},
                                                            {CAKES, CAKES},
                                                            {DONUTS, ""},
                                                            {CUPCAKES, ""},
                                                            {EMOJI, EMOJI},
                                                            {BREAKFAST, ANIMALS},
                                                            {FASTFOOD, ""},
                                                            {ANIMALS, ""},
                                                            {HATS, ""},
                                                            {GARDENING, ""},
                                                            {MONSTERS, MONSTERS},
                                                            {CLOTHES, ""},
                                                            {POPART, ""},
                                                            {OFFICE, OFFICE},
                                                            {LETTERS, ""},
                                                            {MEDICAL, ""},
                                                            {FACES, FACES},
                                                            {BABY, ""},
                                                            {OUTDOOR, ""},
                                                            {CACTUS, CACTUS},
                                                            {CANDLES, ""},
                                                            {CATS, ""}});

/// What is read from the store once a run, on first use.
struct Loaded
{
    std::optional<int> currentLevel;
    std::optional<std::string> backgroundId;
    std::optional<std::vector<std::string>> tileCustomId;
};

Loaded loaded;
Latch freezeTime;
Zelmor_TileMatchData tileMatchData;
} // namespace

// The registry handles, such as BoardManager, keep their values.
void BeginRun()
{
    // Ends the string and the vector behind references got from BackgroundId and TileCustomId, so
    // none may be kept across this call.
    loaded = {};
    NoTimer = false;
    DropTileMatchData();
    TileHint.clear();
    SpecialTiles.clear();
    Reset();
}

void Reset()
{
    CollectedStar = 0;
    CurrentCombo = 0;
    freezeTime.Clear();
}

bool FreezeTime()
{
    return freezeTime.IsHeld();
}

Hold HoldTime()
{
    return freezeTime.Take();
}

Zelmor_TileMatchData& TileMatchData()
{
    return tileMatchData;
}

// Assigns to the same object, so a reference from TileMatchData stays valid and shows the empty
// pair.
void DropTileMatchData()
{
    tileMatchData = {};
}

int CurrentLevel()
{
    if (!loaded.currentLevel)
    {
        // A stored 0 or -2 becomes level 1.
        int level = std::max(LoadSafe(CURRENT_LEVEL, FIRST_LEVEL), FIRST_LEVEL);
        // One past the last is where a finished path waits to turn back to the start; no player gets further.
        if (const int last = LevelCatalog::MainCount(); last > 0 && level > last + 1)
        {
            Log::Warning("There is no level {}; going on with level {}", level, FIRST_LEVEL);
            // With 200 levels, 201 is kept and 202 comes here. An empty catalogue, last at 0,
            // skips the test. The correction is only cached; the store is written by
            // SetCurrentLevel.
            level = FIRST_LEVEL;
        }
        loaded.currentLevel = level;
    }
    return *loaded.currentLevel;
}

void SetCurrentLevel(int level)
{
    loaded.currentLevel = level;
    SaveSafe(CURRENT_LEVEL, level);
}

// The remote group picks the rule; any other group has no hard levels.
bool IsHardLevel(int level)
{
    const std::string& group = FirebaseController::Instance()->c_use_level_group();
    // 15, 25 and so on to 145; level 20 fails, as 20 % 10 is 0.
    if (group == "f")
        return level % 10 == 5 && level >= 15 && level <= 145;
    // 10, 15, 20 and so on to 150.
    if (group == "g")
        return level % 5 == 0 && level >= 10 && level <= 150;
    return false;
}

const std::string& BackgroundId()
{
    if (!loaded.backgroundId)
        loaded.backgroundId = LoadString(BACKGROUND_ID, DEFAULT_BACKGROUND);
    return *loaded.backgroundId;
}

void SetBackgroundId(std::string_view id)
{
    Save(BACKGROUND_ID, id);
    // The copy is made before the old text is replaced, so id may be a view of the held text.
    loaded.backgroundId = std::string(id);
}

// Entry i belongs to TILE_SET_SLOTS[i]; SetTileSetChosen relies on that when it uses one index for
// both.
std::vector<std::string>& TileCustomId()
{
    if (!loaded.tileCustomId)
    {
        std::vector<std::string> sets;
        sets.reserve(std::size(TILE_SET_SLOTS));
        for (const TileSetSlot& slot : TILE_SET_SLOTS)
            sets.push_back(LoadString(slot.key, slot.defaultSet));
        loaded.tileCustomId = std::move(sets);
    }
    return *loaded.tileCustomId;
}

bool IsTileSetChosen(std::string_view name)
{
    // An unchosen slot holds an empty text, so an empty name would match without the first test.
    return !name.empty() && std::ranges::count(TileCustomId(), name) > 0;
}

// Choosing goes by key and fills the set's own slot; dropping goes by content and empties each
// slot that holds the set. Choosing animals as a new player puts them in two slots, their own and
// that of breakfast, and dropping them clears both.
void SetTileSetChosen(std::string_view name, bool chosen)
{
    for (std::size_t slot = 0; slot < TILE_SET_SLOTS.size(); ++slot)
    {
        const std::string_view key = TILE_SET_SLOTS[slot].key;
        // A copy, as the slot is overwritten while the old name is still needed: choosing
        // breakfast replaces animals, which then get their own slot.
        const std::string held = TileCustomId()[slot];
        if (chosen ? key != name : held != name)
            continue;

        TileCustomId()[slot] = chosen ? name : "";
        Save(key, TileCustomId()[slot]);
        // A set that was lodging in this slot moves to its own.
        if (chosen && !held.empty() && held != name)
            SetTileSetChosen(held, true);
    }
}

// Follows the slot order, so animals come where breakfast stands.
std::vector<std::string> DefaultTileSets()
{
    std::vector<std::string> sets;
    for (const TileSetSlot& slot : TILE_SET_SLOTS)
        if (!slot.defaultSet.empty())
            sets.emplace_back(slot.defaultSet);
    return sets;
}
} // namespace Zelmor::Glinterra::Data
