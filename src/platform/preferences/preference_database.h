// One connection to the SQLite file that holds the preferences.
#pragma once

#include "platform/preferences/memory_preferences.h"

#include <memory>
#include <stdexcept>

struct sqlite3;
struct sqlite3_stmt;

namespace platform
{
class PreferenceDatabase
{
public:
    /// Every operation throws this when it fails.
    struct Error : std::runtime_error
    {
        Error(const std::string& message, int sqliteCode) : runtime_error(message), code(sqliteCode) {}

        /// The file's content is at fault, not the disk.
        bool IsDamage() const;

        int code;
    };

    enum class Access
    {
        /// Creates the file and its table when they are missing.
        ReadWrite,
        /// Needs no room and no write permission. Nobody else may be writing.
        Untouched,
    };

    PreferenceDatabase(const std::string& path, Access access);

    MemoryPreferences::Entries ReadAll();
    /// Writes the changed keys in one transaction. After a failure the connection is of no further use.
    void Write(const MemoryPreferences& preferences);

private:
    struct Closer
    {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    void Open(const std::string& uri, int flags);
    void Execute(const char* sql);
    Statement Prepare(const char* sql);
    /// Whether the step gave a row. A statement that has run out is ready to be bound again.
    bool Step(const Statement& statement);
    void Check(int result) const;

    std::unique_ptr<sqlite3, Closer> m_connection;
    Statement m_store;
    Statement m_delete;
};
} // namespace platform
