/*
 * Reads and writes the player's values in the platform's preferences, either directly under a
 * plain key or encoded under a second key. The plain functions only forward to the store. SaveSafe
 * and LoadSafe also move old plain values: whichever runs first on such a key writes the safe
 * entry and leaves MOVED behind, and from then on loads use the safe entry.
 */
#include "game/state/data.h"

#include "core/saves/preference_extensions.h"
#include "engine/base/log.h"

namespace Zelmor::Glinterra::Data
{
namespace PreferenceExtensions = ZelmorLibs::Utils::PreferenceExtensions;

namespace
{
/// What a plain key holds once its value has moved to the safe entry.
constexpr int MOVED = -1;

platform::Preferences& Store()
{
    return platform::Use<platform::Preferences>();
}

std::string SafeKey(std::string_view key)
{
    return fmt::format("safe{}", key);
}
} // namespace

void Save(std::string_view key, int value)
{
    Store().SetInt(key, value);
}

void Save(std::string_view key, std::string_view value)
{
    Store().SetString(key, value);
}

void SaveFloat(std::string_view key, float value)
{
    Store().SetFloat(key, value);
}

int LoadInt(std::string_view key, int defaultValue)
{
    return Store().GetInt(key, defaultValue);
}

std::string LoadString(std::string_view key, std::string_view defaultValue)
{
    return Store().GetString(key, defaultValue);
}

float LoadFloat(std::string_view key)
{
    return Store().GetFloat(key);
}

bool IsExist(std::string_view key)
{
    return Store().HasKey(key);
}

void Delete(std::string_view key)
{
    Store().DeleteKey(key);
}

void SaveSafe(std::string_view key, int value)
{
    // With MOVED as the default, a missing key and a moved one look alike, so the marker is
    // written only over a real old value. If that value stayed, the next LoadSafe would save it
    // over the newer safe one.
    if (LoadInt(key, MOVED) != MOVED)
    {
        Log::Info("{} old key eliminated", key);
        Save(key, MOVED);
    }
    PreferenceExtensions::SetToPreferences(value, SafeKey(key));
    Log::Info("{} saved safely as: {}", key, value);
}

int LoadSafe(std::string_view key, int defaultValue)
{
    if (const int plainValue = LoadInt(key, MOVED); plainValue != MOVED)
    {
        // A plain 250 becomes -1, the safe entry gets 250, and 250 is returned; the next load
        // skips this branch.
        SaveSafe(key, plainValue);
        return plainValue;
    }

    Log::Info("{} loaded safely ", key);
    const std::string safeKey = SafeKey(key);
    try
    {
        return PreferenceExtensions::GetFromPreferences(safeKey, defaultValue);
    }
    catch (const std::exception& fault)
    {
        // The next save overwrites the entry, and support may yet recover the player's progress from it.
        const std::string copyKey = "damaged" + safeKey;
        Save(copyKey, LoadString(PreferenceExtensions::EntryName(safeKey)));
        Log::Warning("The safe entry \"{}\" can't be decoded ({}). Its text is kept under \"{}\" and {} is used", key,
                     fault.what(), copyKey, defaultValue);
        return defaultValue;
    }
}
} // namespace Zelmor::Glinterra::Data
