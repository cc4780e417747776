/*
 * Keeps accounts and score records in two SQLite tables. Each operation passes a fixed statement
 * and its values to Run, which gives every column back as text, and Integer turns the numeric ones
 * into numbers again. Check turns a failing result code into an Error, whose isDamage separates
 * bad content from other failures. Ranks and buckets aren't stored: Records derives them at each
 * read.
 */
#include "platform/game_server/built_in/server_store.h"

#include "platform/game_server/wire_format.h"

#include <sqlite3.h>

namespace platform
{
namespace
{
// The UNIQUE constraint on records is what AddScore's ON CONFLICT runs into. The table's implicit
// rowid gives the order of arrival, which settles ties and buckets. An existing table of another
// shape is left alone here and only shows when a statement fails on it.
constexpr const char* SCHEMA = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    CREATE TABLE IF NOT EXISTS accounts(
        number INTEGER PRIMARY KEY, device_id TEXT NOT NULL UNIQUE,
        display_name TEXT NOT NULL DEFAULT '', avatar_url TEXT NOT NULL DEFAULT '', create_time INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS records(
        board TEXT NOT NULL, expiry_time INTEGER NOT NULL, owner INTEGER NOT NULL REFERENCES accounts,
        score INTEGER NOT NULL, metadata TEXT NOT NULL, UNIQUE(board, expiry_time, owner)))";

std::int64_t Integer(const std::string& column)
{
    return wire::ParseInteger(column).value_or(0);
}
} // namespace

// The statements are fixed, so a plain SQL error means a table of another shape.
ServerStore::Error::Error(const std::string& message, int sqliteCode)
    : runtime_error(message),
      isDamage(sqliteCode == SQLITE_CORRUPT || sqliteCode == SQLITE_NOTADB || sqliteCode == SQLITE_ERROR)
{
}

ServerStore::ServerStore(const std::string& path) : m_connection(nullptr, sqlite3_close)
{
    // SQLite usually hands out a connection even when opening fails. It is owned before the check,
    // so that it gets closed and Check can read its message.
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(path.c_str(), &connection);
    m_connection.reset(connection);
    Check(result);
    Check(sqlite3_exec(connection, SCHEMA, nullptr, nullptr, nullptr));
}

bool ServerStore::EnsureAccount(const std::string& deviceId, std::int64_t now)
{
    // The device id is unique, so for a known device the insert is ignored and the number of
    // changes is 0.
    Run("INSERT OR IGNORE INTO accounts(device_id, create_time) VALUES(?, ?)", {deviceId, now});
    return sqlite3_changes(m_connection.get()) > 0;
}

ServerStore::Account ServerStore::AccountOf(const std::string& deviceId)
{
    const auto rows =
        Run("SELECT number, display_name, avatar_url, create_time FROM accounts WHERE device_id = ?", {deviceId});
    // Reported as corruption, so that isDamage is set.
    if (rows.empty())
        throw Error("an account is missing", SQLITE_CORRUPT);
    const Row& row = rows.front();
    return {Integer(row[0]), deviceId, row[1], row[2], Integer(row[3])};
}

void ServerStore::Update(const Account& account)
{
    Run("UPDATE accounts SET display_name = ?, avatar_url = ? WHERE number = ?",
        {account.displayName, account.avatarUrl, account.number});
}

void ServerStore::AddScore(const Board& board, std::int64_t owner, std::int64_t score,
                           const std::optional<std::string>& metadata)
{
    // Missing metadata is bound as NULL: a new record then gets '{}' and an old one keeps its own.
    // Adding 20 to a record of 50 gives 70. When 0 is added to an existing record, the WHERE also
    // drops any metadata that came with it.
    Run("INSERT INTO records VALUES(?1, ?2, ?3, ?4, coalesce(?5, '{}')) "
        "ON CONFLICT DO UPDATE SET score = score + ?4, metadata = coalesce(?5, metadata) WHERE ?4 > 0",
        {board.id, board.expiryTime, owner, score, metadata ? Value(*metadata) : Value()});
}

std::vector<ServerStore::Record> ServerStore::Records(const Board& board)
{
    // The window function numbers the records by arrival from 0, whatever their score. Divided by
    // BUCKET_SIZE, places 0 to 99 give bucket 0 and place 100 gives bucket 1. The rank is the
    // position in the sorted result, from 1, so equal scores still get different ranks.
    const auto rows = Run("SELECT owner, display_name, score, metadata, row_number() OVER (ORDER BY records.rowid) - 1 "
                          "FROM records JOIN accounts ON number = owner WHERE board = ? AND expiry_time = ? "
                          "ORDER BY score DESC, records.rowid",
                          {board.id, board.expiryTime});
    std::vector<Record> records;
    records.reserve(rows.size());
    for (const Row& row : rows)
        records.push_back(
            {Integer(row[0]), row[1], Integer(row[2]), row[3], std::ssize(records) + 1, Integer(row[4]) / BUCKET_SIZE});
    return records;
}

std::vector<ServerStore::Row> ServerStore::Run(const char* sql, const std::vector<Value>& values)
{
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(m_connection.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);

    // SQLite numbers parameters from 1, and one left unbound is NULL, which is how a null value
    // gets through. SQLITE_STATIC makes no copy of the text, so the values must outlive the
    // statement; they do, as it is finalized before Run returns.
    for (int parameter = 1; const Value& value : values)
    {
        if (const auto* number = std::get_if<std::int64_t>(&value))
            Check(sqlite3_bind_int64(statement, parameter, *number));
        else if (const auto* text = std::get_if<std::string>(&value))
            Check(sqlite3_bind_text64(statement, parameter, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8));
        ++parameter;
    }

    std::vector<Row> rows;
    // The loop ends on an error just as on the last row. The reset below returns the error of the
    // failed step, so without that check a failure would pass for a short result.
    while (sqlite3_step(statement) == SQLITE_ROW)
    {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
        {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            row.emplace_back(text ? text : "");
        }
    }
    Check(sqlite3_reset(statement));
    return rows;
}

void ServerStore::Check(int result) const
{
    if (result != SQLITE_OK)
        throw Error(sqlite3_errmsg(m_connection.get()), result);
}
} // namespace platform
