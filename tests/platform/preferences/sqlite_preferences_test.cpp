/*
 * Runs SqlitePreferences against a real preferences.db in a temporary folder, through clean
 * commits, damage, refused writes and killed writers. A living store keeps others out, so the
 * helpers open one for a single step and release it before the next opens. FullDisk and
 * ReadOnlyFolder hinder writing from construction to destruction, and ExpectPlayGoesOn takes
 * either as its obstacle. Forked children stand in for a game that dies without closing its store.
 */
#include "platform/preferences/sqlite_preferences.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

using platform::SqlitePreferences;

namespace
{
/// While one lives, no file can be written to.
class FullDisk
{
public:
    // Going over RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write just fails with an error.
    FullDisk()
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_before);
        // Only the soft limit drops to 0. An unprivileged process can't raise its hard limit
        // again, and the destructor has to.
        const rlimit none{0, m_before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &m_before); }

private:
    rlimit m_before{};
};

class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(std::string path) : m_path(std::move(path))
    {
        // The modes change while the process still has its own identity, since only a file's owner
        // or root may chmod it.
        SetModes(0555, 0444);
        // Permissions don't bind root.
        constexpr uid_t NOBODY = 65534;
        // Only the effective user changes, so the destructor can become root again. For any other
        // user the first test fails and seteuid isn't called.
        m_wasRoot = geteuid() == 0 && seteuid(NOBODY) == 0;
    }
    ~ReadOnlyFolder()
    {
        // Root comes back before the modes do, because NOBODY may not chmod root's files.
        EXPECT_TRUE(!m_wasRoot || seteuid(0) == 0);
        SetModes(0755, 0644);
    }

private:
    void SetModes(mode_t folderMode, mode_t fileMode) const
    {
        for (const auto& file : std::filesystem::directory_iterator(m_path))
            chmod(file.path().c_str(), fileMode);
        chmod(m_path.c_str(), folderMode);
    }

    std::string m_path;
    bool m_wasRoot = false;
};

class SqlitePreferencesTest : public testing::Test
{
protected:
    // Goes round the class with a connection of its own, and creates the database if there is
    // none. Call it while no store is open.
    void Execute(const char* sql) const
    {
        sqlite3* database = nullptr;
        sqlite3_open((folder / "preferences.db").c_str(), &database);
        EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(database);
    }

    void StoreGems(int gems) const
    {
        SqlitePreferences store(folder.Path());
        store.SetInt("gems", gems);
        store.Commit();
    }

    /// Leaves the latest value in the write-ahead log, as a killed game does.
    void StoreGemsAndDie(int gems) const
    {
        // SIGKILL ends the child before the store's destructor can run. Waiting for the child
        // makes sure that its hold on the database has gone too.
        const pid_t writer = fork();
        if (writer == 0)
        {
            SqlitePreferences store(folder.Path());
            store.SetInt("gems", gems);
            store.Commit();
            raise(SIGKILL);
        }
        waitpid(writer, nullptr, 0);
    }

    // The temporary store is gone by the time this returns. It throws while another store is open,
    // and gives -1 when nothing is stored.
    int StoredGems() const { return SqlitePreferences(folder.Path()).GetInt("gems", -1); }

    /// Starts on a disk that takes no writes, plays on, and saves once it does again.
    template <typename Obstacle, typename... Args>
    void ExpectPlayGoesOn(int storedGems, Args... args) const
    {
        const int errorsBefore = Log::ErrorCount();
        // The obstacle is there before the store opens, so opening has to cope with it as well.
        // Being optional, it can go while the store lives on.
        std::optional<Obstacle> obstacle(std::in_place, args...);
        std::optional<SqlitePreferences> store(folder.Path());
        EXPECT_EQ(store->GetInt("gems", -1), storedGems);
        for (int frame = 1; frame <= 3; ++frame)
        {
            store->SetInt("gems", 100 + frame);
            store->Commit();
        }
        EXPECT_EQ(store->GetInt("gems"), 103);
        // Three refused commits, of 101, 102 and 103, log one error between them.
        EXPECT_EQ(Log::ErrorCount(), errorsBefore + 1);

        obstacle.reset();
        // No value is set again here: this commit has to write the 103 that the refused ones left
        // waiting.
        store->Commit();
        store.reset();
        EXPECT_EQ(StoredGems(), 103);
    }

    TemporaryFolder folder;
};

constexpr int KEYS_A_FRAME = 20;

// Frame 1 is all 'b', frame 25 all 'z', and frame 26 starts again at 'a'. Neighbouring frames
// differ, so a mix of two shows.
std::string TextOfFrame(int frame)
{
    return std::string(500, static_cast<char>('a' + frame % 26));
}

[[noreturn]] void WriteFramesForever(const std::string& folder)
{
    SqlitePreferences store(folder);
    for (int frame = store.GetInt("frame") + 1;; ++frame)
    {
        store.SetInt("frame", frame);
        for (int key = 0; key < KEYS_A_FRAME; ++key)
            store.SetString(std::to_string(key), TextOfFrame(frame));
        // Frame 5 removes "only in 4" and adds "only in 5", so a half-kept commit would leave two
        // markers or none.
        store.DeleteKey(fmt::format("only in {}", frame - 1));
        store.SetInt(fmt::format("only in {}", frame), 1);
        store.Commit();
    }
}
} // namespace

TEST_F(SqlitePreferencesTest, KeepsWhatWasCommittedAndNothingElse)
{
    const std::string nested = folder / "new/odd ?#%20 name";
    // The length counts 29 characters, the zero and three bytes of UTF-8. Without it the string
    // would end at the zero.
    const std::string awkwardText("'; DROP TABLE preferences; --\0星", 33);
    {
        SqlitePreferences store(nested);
        store.SetInt("int", -7);
        store.SetFloat("float", 141.3f);
        store.SetString(awkwardText, awkwardText);
        store.SetString("digits", "12");
        store.SetString("empty", "");
        store.SetInt("deleted", 1);
        store.Commit();
        // The key is already committed, so this has to remove a stored row and not just a waiting
        // change.
        store.DeleteKey("deleted");
        store.Commit();
        store.SetInt("uncommitted", 1);
    }

    const SqlitePreferences::Entries expected{
        {"int", -7}, {"float", double{141.3f}}, {awkwardText, awkwardText}, {"digits", "12"}, {"empty", ""}};
    EXPECT_EQ(SqlitePreferences(nested).All(), expected);
    EXPECT_TRUE(std::filesystem::exists(nested + "/preferences.db"));
}

TEST_F(SqlitePreferencesTest, ReadsAPreparedDatabaseAndTakesMisfitsForTheDefault)
{
    // The value column has no type, so SQLite keeps each value as it was inserted: '12' stays
    // text, and 1e999 becomes infinity.
    Execute("CREATE TABLE preferences(key TEXT PRIMARY KEY, value);"
            "INSERT INTO preferences VALUES ('int', 12), ('text', '12'), ('real', 1.5), ('huge', 4294967296),"
            "('infinite', 1e999), ('null', NULL), ('blob', x'00ff')");
    const SqlitePreferences store(folder.Path());

    EXPECT_EQ(store.GetInt("int", -1), 12);
    EXPECT_EQ(store.GetFloat("int", -1), 12);
    EXPECT_EQ(store.GetString("int", "default"), "default");
    for (const char* key : {"text", "real", "huge", "null", "blob", "absent"})
        EXPECT_EQ(store.GetInt(key, -1), -1) << key;
    for (const char* key : {"text", "infinite"})
        EXPECT_EQ(store.GetFloat(key, -1), -1) << key;
}

TEST_F(SqlitePreferencesTest, MovesEachDamagedFileAsideAndStartsAfresh)
{
    // Takes the size before StoredGems opens the damaged file and has it moved aside. The 5 stored
    // at the end leaves a sound database for the next kind of damage.
    const auto expectFreshStart = [&](const char* copyName) {
        const std::size_t size = folder.Read("preferences.db").size();
        EXPECT_EQ(StoredGems(), -1) << copyName;
        EXPECT_EQ(folder.Read(copyName).size(), size) << copyName;
        StoreGems(5);
        EXPECT_EQ(StoredGems(), 5) << copyName;
    };

    folder.Write("preferences.db", std::string(5000, 'x'));
    expectFreshStart("preferences.db.damaged");

    folder.Write("preferences.db", folder.Read("preferences.db").substr(0, 6000));
    expectFreshStart("preferences.db.damaged2");

    // The last page is the index: the rows still read.
    std::string content = folder.Read("preferences.db");
    // The last "gems" is the index's copy of the key. The new word is as long, so nothing shifts,
    // and only a comparison of index and rows finds the damage.
    folder.Write("preferences.db", content.replace(content.rfind("gems"), 4, "gone"));
    expectFreshStart("preferences.db.damaged3");

    Execute("ALTER TABLE preferences RENAME COLUMN value TO other");
    expectFreshStart("preferences.db.damaged4");
}

TEST_F(SqlitePreferencesTest, RefusesASecondCopyUntilTheFirstHasGone)
{
    std::optional<SqlitePreferences> first(folder.Path());
    EXPECT_THROW(StoredGems(), std::runtime_error);
    first.reset();
    EXPECT_NO_THROW(StoredGems());
}

TEST_F(SqlitePreferencesTest, RetriesACommitThatTheDiskRefused)
{
    {
        const int errorsBefore = Log::ErrorCount();
        SqlitePreferences store(folder.Path());
        {
            const FullDisk fullDisk;
            store.SetInt("gems", 8);
            store.Commit();
            store.Commit();
        }
        EXPECT_EQ(Log::ErrorCount(), errorsBefore + 1);
        store.Commit();
    }
    EXPECT_EQ(StoredGems(), 8);
}

TEST_F(SqlitePreferencesTest, StartsWithThePlayersProgressOnAFullDisk)
{
    ExpectPlayGoesOn<FullDisk>(-1);
    // Each run leaves 103 behind, so a new value is stored before the next: first by a store that
    // closes, then by one that is killed.
    StoreGems(1);
    ExpectPlayGoesOn<FullDisk>(1);
    StoreGemsAndDie(2);
    ExpectPlayGoesOn<FullDisk>(2);
}

TEST_F(SqlitePreferencesTest, StartsWithThePlayersProgressInAReadOnlyFolder)
{
    ExpectPlayGoesOn<ReadOnlyFolder>(-1, folder.Path());
    StoreGems(1);
    ExpectPlayGoesOn<ReadOnlyFolder>(1, folder.Path());
    StoreGemsAndDie(2);
    ExpectPlayGoesOn<ReadOnlyFolder>(2, folder.Path());
}

TEST_F(SqlitePreferencesTest, AWriterKilledAtAnyMomentLeavesAWholeFrame)
{
    Random random(1);
    int frame = 0;
    for (int round = 0; round < 200; ++round)
    {
        const pid_t writer = fork();
        // A failed fork gives -1, and kill(-1, SIGKILL) would strike every process that this user
        // may signal.
        ASSERT_GE(writer, 0);
        if (writer == 0)
            WriteFramesForever(folder.Path());
        usleep(random.Range(0, 10'000));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        const SqlitePreferences store(folder.Path());
        // A killed writer may add no frame, but a frame that an earlier round has read must not be
        // lost.
        ASSERT_GE(store.GetInt("frame"), frame);
        frame = store.GetInt("frame");

        SqlitePreferences::Entries expected;
        if (frame > 0)
        {
            expected = {{"frame", frame}, {fmt::format("only in {}", frame), 1}};
            for (int key = 0; key < KEYS_A_FRAME; ++key)
                expected[std::to_string(key)] = TextOfFrame(frame);
        }
        // Compares everything at once, so a missing, stale or extra key fails. Before the first
        // commit the store must be empty.
        ASSERT_TRUE(store.All() == expected) << "round " << round << ", frame " << frame;
    }
    // Without a single committed frame, the rounds would have compared only empty stores.
    EXPECT_GT(frame, 0);
    EXPECT_FALSE(std::filesystem::exists(folder / "preferences.db.damaged"));
}
