// The desktop's preference store: `preferences.db` in the data folder.
#pragma once

#include "platform/preferences/folder_lock.h"
#include "platform/preferences/preference_database.h"

#include <optional>

namespace platform
{
class SqlitePreferences final : public MemoryPreferences
{
public:
    /// A damaged file is moved aside. Throws when another copy of the game uses the folder, or when a sound
    /// file can't be read: starting afresh would then overwrite the player's progress.
    explicit SqlitePreferences(std::string folder);

    /// Writes that the disk refuses stay pending and go with the next commit.
    void Commit() override;

private:
    void Load();
    void MoveAside(std::string_view fault);
    PreferenceDatabase& Database();

    std::string m_folder;
    std::string m_path;
    std::optional<FolderLock> m_lock;
    std::optional<PreferenceDatabase> m_database;
    bool m_isFailing = false;
};
} // namespace platform
