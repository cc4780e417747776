/*
 * Keeps the preferences in memory and copies them to a database file in a locked folder. The
 * constructor takes the lock and then loads all entries; damage moves the file aside, and any
 * other read error ends the construction. Commit writes the changes through a connection that
 * Database opens on demand. After a failed write that connection is dropped, so the next Commit
 * begins with a new one.
 */
#include "platform/preferences/sqlite_preferences.h"

#include "engine/base/log.h"

#include <filesystem>
#include <utility>

namespace platform
{
namespace
{
bool HasContent(const std::string& path)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    return !error && size > 0;
}
} // namespace

// The path and the lock are built from m_folder, not from the parameter, which has been moved from
// by then. m_folder must stay declared ahead of them.
SqlitePreferences::SqlitePreferences(std::string folder)
    : m_folder(std::move(folder)), m_path(m_folder + "/preferences.db"), m_lock(std::in_place, m_folder)
{
    try
    {
        Load();
    }
    catch (const PreferenceDatabase::Error& error)
    {
        if (!error.IsDamage())
            throw std::runtime_error(fmt::format("{} can't be read: {}", m_path, error.what()));
        MoveAside(error.what());
    }
}

void SqlitePreferences::Commit()
{
    if (ChangedKeys().empty())
        return;

    try
    {
        Database().Write(*this);
    }
    catch (const std::runtime_error& error)
    {
        // Closing rolls the transaction back, and the next connection sees the disk as it is by then.
        m_database.reset();
        // Commit runs every frame, so only the first of a row of failures is logged.
        if (!std::exchange(m_isFailing, true))
            Log::Error("Progress can't be saved to {}: {}. The game will keep trying", m_path, error.what());
        return;
    }

    // Reached only after the write has succeeded. The return above skips it, which keeps refused
    // changes pending.
    MemoryPreferences::Commit();
    if (std::exchange(m_isFailing, false))
        Log::Info("Progress is being saved again");
}

void SqlitePreferences::Load()
{
    // Asked before Database opens the file, since opening it for writing could create it.
    const bool isFirstStart = !HasContent(m_path);
    try
    {
        m_entries = Database().ReadAll();
    }
    catch (const PreferenceDatabase::Error& error)
    {
        m_database.reset();
        if (error.IsDamage())
            throw;
        // A full or read-only disk keeps the usual connection from opening at all.
        if (!isFirstStart)
            m_entries = PreferenceDatabase(m_path, PreferenceDatabase::Access::Untouched).ReadAll();
    }
}

void SqlitePreferences::MoveAside(std::string_view fault)
{
    std::error_code error;
    std::string destination = m_path + ".damaged";
    // The first free name is taken: `.damaged`, then `.damaged2`, `.damaged3`, so earlier copies
    // survive.
    for (int copy = 2; std::filesystem::exists(destination, error); ++copy)
        destination = fmt::format("{}.damaged{}", m_path, copy);

    for (const char* companion : {"-wal", "-shm"})
        std::filesystem::rename(m_path + companion, destination + companion, error);
    // This rename comes last because each call overwrites `error`: the outcome then tells of the
    // database itself, and a companion that doesn't exist doesn't count.
    std::filesystem::rename(m_path, destination, error);

    const std::string outcome = error ? "can't be moved aside: " + error.message() : "was moved to " + destination;
    Log::Warning("{} is damaged ({}) and {}. The game starts afresh", m_path, fault, outcome);
}

PreferenceDatabase& SqlitePreferences::Database()
{
    if (!m_database)
    {
        // A lock that isn't held is taken again before a connection is opened; if that throws,
        // none is opened.
        if (!m_lock || !m_lock->IsHeld())
            m_lock.emplace(m_folder);
        m_database.emplace(m_path, PreferenceDatabase::Access::ReadWrite);
    }
    return *m_database;
}
} // namespace platform
