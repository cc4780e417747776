/*
 * Reads all preferences from an SQLite file into a map and writes changed keys back in one
 * transaction. A ReadWrite connection creates the table and prepares its two statements once, for
 * Write to reuse; an Untouched one only serves ReadAll. Check turns a failing SQLite result into
 * an Error, and the owning pointers release connection and statements even when one is thrown.
 */
#include "platform/preferences/preference_database.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <filesystem>

namespace platform
{
namespace
{
/// Long enough to outwait a tool that is looking into the file, short enough to pass for a slow frame.
constexpr int BUSY_TIMEOUT_MILLISECONDS = 50;

std::string UriOf(const std::string& path)
{
    std::string uri = "file://";
    for (const char character : std::filesystem::absolute(path).string())
    {
        // These characters have a meaning in a URI. Left as it is, the ? in "a?b" would end the
        // path and start the parameters; it becomes "a%3Fb".
        const bool isReserved = character == '%' || character == '?' || character == '#';
        uri += isReserved ? fmt::format("%{:02X}", static_cast<int>(character)) : std::string(1, character);
    }
    return uri;
}

std::string TextAt(sqlite3_stmt* row, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    // A NULL column gives a null pointer and reads as empty text. The byte count keeps text whole
    // that contains a zero byte.
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

int Bind(sqlite3_stmt* statement, int parameter, std::int64_t value)
{
    return sqlite3_bind_int64(statement, parameter, value);
}

int Bind(sqlite3_stmt* statement, int parameter, double value)
{
    return sqlite3_bind_double(statement, parameter, value);
}

int Bind(sqlite3_stmt* statement, int parameter, const std::string& value)
{
    // SQLITE_STATIC means that SQLite keeps the pointer and makes no copy, so the string must live
    // until the statement has run.
    return sqlite3_bind_text64(statement, parameter, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}
} // namespace

bool PreferenceDatabase::Error::IsDamage() const
{
    // The statements are fixed, so a plain SQL error means a table of another shape.
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
}

void PreferenceDatabase::Closer::operator()(sqlite3* connection) const
{
    // SQLite refuses to close a connection that still has statements. The header therefore
    // declares m_store and m_delete after m_connection, which destroys them first.
    sqlite3_close(connection);
}

void PreferenceDatabase::Closer::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

PreferenceDatabase::PreferenceDatabase(const std::string& path, Access access)
{
    if (access == Access::Untouched)
    {
        // A log left by a killed game holds its latest frames. In exclusive mode SQLite indexes it in memory,
        // where it would otherwise need another file.
        std::error_code ignored;
        // An immutable file is read without locks and without looking at a log, so that mode is
        // used only when there is no log whose contents would be missed.
        const bool hasLog = std::filesystem::exists(path + "-wal", ignored);
        Open(UriOf(path) + (hasLog ? "?vfs=unix-none" : "?immutable=1"), SQLITE_OPEN_READONLY);
        // Has to precede the first read, which is when SQLite decides where to keep the log's
        // index.
        Execute("PRAGMA locking_mode = EXCLUSIVE");
        return;
    }

    Open(UriOf(path), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // The value column has no declared type, so an integer, a float or a text comes back as the
    // type it was stored with, which ReadAll relies on. The table must exist before the statements
    // below can be prepared.
    Execute("PRAGMA journal_mode = WAL;"
            "PRAGMA synchronous = NORMAL;"
            "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)");
    m_store = Prepare("INSERT OR REPLACE INTO preferences(key, value) VALUES(?, ?)");
    m_delete = Prepare("DELETE FROM preferences WHERE key = ?");
}

MemoryPreferences::Entries PreferenceDatabase::ReadAll()
{
    // Reading the rows would not notice a damaged index, and every later write would trip over it.
    const Statement check = Prepare("PRAGMA integrity_check(1)");
    if (Step(check) && TextAt(check.get(), 0) != "ok")
        throw Error("it fails the integrity check", SQLITE_CORRUPT);

    MemoryPreferences::Entries entries;
    const Statement rows = Prepare("SELECT key, value FROM preferences");
    while (Step(rows))
    {
        const std::string key = TextAt(rows.get(), 0);
        switch (sqlite3_column_type(rows.get(), 1))
        {
        case SQLITE_INTEGER: entries[key] = std::int64_t{sqlite3_column_int64(rows.get(), 1)}; break;
        case SQLITE_FLOAT: entries[key] = sqlite3_column_double(rows.get(), 1); break;
        case SQLITE_TEXT: entries[key] = TextAt(rows.get(), 1); break;
        // Nulls and blobs have no counterpart among the preference types, so such a key is left
        // out.
        default: break;
        }
    }
    return entries;
}

void PreferenceDatabase::Write(const MemoryPreferences& preferences)
{
    // Takes the write lock at the start, so a file that is busy fails here, before any key is
    // written.
    Execute("BEGIN IMMEDIATE");
    for (const std::string& key : preferences.ChangedKeys())
    {
        // A changed key without a value has been deleted. The set of changed keys is left as it is
        // here; emptying it is up to Commit.
        const Preferences::Value* value = preferences.Find(key);
        const Statement& statement = value ? m_store : m_delete;
        Check(Bind(statement.get(), 1, key));
        if (value)
            Check(std::visit([&](const auto& held) { return Bind(statement.get(), 2, held); }, *value));
        Step(statement);
    }
    Execute("COMMIT");
}

void PreferenceDatabase::Open(const std::string& uri, int flags)
{
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(uri.c_str(), &connection, flags | SQLITE_OPEN_URI, nullptr);
    // Taken over before the check, because SQLite usually hands out a connection even when opening
    // fails. It has to be closed all the same, and Check reads the error message from it.
    m_connection.reset(connection);
    Check(result);
    sqlite3_busy_timeout(connection, BUSY_TIMEOUT_MILLISECONDS);
}

void PreferenceDatabase::Execute(const char* sql)
{
    Check(sqlite3_exec(m_connection.get(), sql, nullptr, nullptr, nullptr));
}

PreferenceDatabase::Statement PreferenceDatabase::Prepare(const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(m_connection.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

bool PreferenceDatabase::Step(const Statement& statement)
{
    if (sqlite3_step(statement.get()) == SQLITE_ROW)
        return true;
    // Resetting returns the error of the step before it, so one call both rewinds the statement
    // and reports a failure.
    Check(sqlite3_reset(statement.get()));
    return false;
}

void PreferenceDatabase::Check(int result) const
{
    if (result != SQLITE_OK)
        throw Error(sqlite3_errmsg(m_connection.get()), result);
}
} // namespace platform
