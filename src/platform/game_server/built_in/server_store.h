// The built-in server's accounts and boards, in an SQLite file.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace platform
{
class ServerStore
{
public:
    /// Every operation throws this when it fails.
    struct Error : std::runtime_error
    {
        Error(const std::string& message, int sqliteCode);

        /// The file's content is at fault, not the disk.
        bool isDamage;
    };

    struct Account
    {
        std::int64_t number = 0;
        std::string deviceId;
        std::string displayName;
        std::string avatarUrl;
        std::int64_t createTime = 0;
    };

    /// A board that resets is a new one, with a new expiry time, in each period. One that doesn't has 0.
    struct Board
    {
        std::string id;
        std::int64_t expiryTime = 0;
    };

    struct Record
    {
        std::int64_t owner = 0;
        std::string displayName;
        std::int64_t score = 0;
        std::string metadata;
        std::int64_t rank = 0;
        /// Players fill the buckets in the order in which they come to the board.
        std::int64_t bucket = 0;
    };

    static constexpr int BUCKET_SIZE = 100;

    explicit ServerStore(const std::string& path);

    /// Tells whether the account is new.
    bool EnsureAccount(const std::string& deviceId, std::int64_t now);
    Account AccountOf(const std::string& deviceId);
    void Update(const Account& account);

    /// Adding 0 creates a record but leaves an existing one as it is. Without metadata, the old stays.
    void AddScore(const Board& board, std::int64_t owner, std::int64_t score,
                  const std::optional<std::string>& metadata);
    /// In rank order; of equal scores, the older record comes first.
    std::vector<Record> Records(const Board& board);

private:
    using Value = std::variant<std::nullptr_t, std::int64_t, std::string>;
    using Row = std::vector<std::string>;

    std::vector<Row> Run(const char* sql, const std::vector<Value>& values = {});
    void Check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
};
} // namespace platform
