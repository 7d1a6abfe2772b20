// A journal or write-ahead log beside the registers file: another database's is never played
// into it (every record stays, the stray file is named), the file's own after a kill is.

#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/database.h"
#include "platform/messages.h"
#include "registers/register_store.h"
#include "registers/register_table_reader.h"
#include "registers/registers_check.h"
#include "tests/platform/temp_home.h"
#include "tests/support/limited_process.h"
#include "tests/support/register_rows.h"

namespace varek {
namespace {

namespace fs = std::filesystem;

void ExecOrFail(sqlite3* db, const char* sql)
{
    char* message = nullptr;
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &message), SQLITE_OK)
        << sql << ": " << (message != nullptr ? message : "");
    sqlite3_free(message);
}

// Another database `other` with a write under way (`during`, after `setUp` committed): its
// journal or log, copied as the write stands, is what a crash of that program leaves.
void LeaveSideFileOf(const fs::path& other, const char* setUp, const char* during,
                     const char* ending, const fs::path& to)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(other.c_str(), &db), SQLITE_OK);
    ExecOrFail(db, setUp);
    ExecOrFail(db, during);
    fs::path side = other;
    side += ending;
    ASSERT_TRUE(fs::exists(side));
    fs::copy_file(side, to, fs::copy_options::overwrite_existing);
    sqlite3_close(db);
}

class SideFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = home.Text(home.Root() / "archives.mdb");
        SqliteDatabase db;
        ASSERT_TRUE(db.Open(path, SqliteDatabase::OpenMode::Create));
        ASSERT_TRUE(CreateRegisterTable(db, "Contracts"));
        for (int i = 0; i < 12; ++i) {
            varek::testing::AddTestRecord(db, "Contracts",
                                          {{"f1", wxString::Format("client %d", i)}});
        }
    }

    std::int64_t Count()
    {
        SqliteDatabase db;
        EXPECT_TRUE(db.Open(path, SqliteDatabase::OpenMode::ReadOnly));
        return db.QueryValue("SELECT count(*) FROM Contracts WHERE f1 LIKE 'client %'").AsLong();
    }

    StoreResult Store()
    {
        RegisterEntry entry;
        entry.date = OleDateTime(2026, 12, 1);
        entry.cardFields = {"new client"};
        return StoreInRegisterTable(
            path, "Contracts", entry,
            [](SqliteDatabase&, const wxString&, std::int64_t, const RegisterCardAccept&) {
                return true;
            },
            "page");
    }

    fs::path File(const char* ending) const
    {
        fs::path file(path.utf8_string());
        file += ending;
        return file;
    }

    testing::TempHome home;
    wxString path;
    RecordingMessageSink messages;
};

// Another database's journal (of a write that reached its first page, or only a table's page)
// and another program's log: none is played, the records stay, the store goes in, and the
// message names the stray file and where it was set aside.
TEST_F(SideFilesTest, AnotherDatabasesJournalOrLogIsSetAsideNeverPlayed)
{
    const struct {
        const char* name;
        const char* setUp;
        const char* during;
        const char* ending;
    } cases[] = {
        {"journal of a new table",
         "PRAGMA synchronous = OFF; CREATE TABLE Other (x); INSERT INTO Other VALUES (1);",
         "BEGIN; CREATE TABLE More (y); INSERT INTO Other VALUES (2);", "-journal"},
        {"journal of a row",
         "PRAGMA synchronous = OFF; CREATE TABLE Other (x); INSERT INTO Other "
         "VALUES (randomblob(3000)), (randomblob(3000));",
         "BEGIN; UPDATE Other SET x = randomblob(3000);", "-journal"},
        {"journal of a larger page",
         "PRAGMA page_size = 8192; PRAGMA synchronous = OFF; CREATE TABLE Other (x);",
         "BEGIN; CREATE TABLE More (y);", "-journal"},
        {"log", "PRAGMA journal_mode = WAL; CREATE TABLE Other (x); INSERT INTO Other VALUES (1);",
         "INSERT INTO Other VALUES (2);", "-wal"},
    };
    int round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.messages.clear();
        const fs::path other = home.Root() / ("other" + std::to_string(++round) + ".db");
        LeaveSideFileOf(other, c.setUp, c.during, c.ending, File(c.ending));

        const StoreResult stored = Store();
        ASSERT_EQ(stored.outcome, StoreOutcome::Stored) << stored.error;
        EXPECT_EQ(Count(), 12);
        const wxString side = path + c.ending;
        EXPECT_FALSE(fs::exists(File(c.ending)));
        ASSERT_FALSE(messages.messages.empty());
        const wxString& told = messages.messages.front();
        EXPECT_TRUE(told.Contains("\"" + side + "\"")) << told;
        EXPECT_TRUE(told.Contains("set aside as")) << told;
        // Kept where the message says, never removed.
        const int at = told.Find("set aside as \"");
        ASSERT_NE(at, wxNOT_FOUND) << told;
        const wxString aside = told.Mid(static_cast<size_t>(at) + 14).BeforeFirst('"');
        EXPECT_TRUE(fs::exists(aside.utf8_string())) << aside;
        fs::remove(aside.utf8_string());
    }
}

// The file's own journal, left by a program killed in the middle of a write (one that had not
// reached the file yet, one so large it had begun to, and one made ready whose pages had not
// reached the file when it stopped), is played: every committed record stays, the unfinished
// one is gone, nothing is set aside and nothing is told.
TEST_F(SideFilesTest, TheFilesOwnJournalAfterAKillIsPlayed)
{
    constexpr const char* kPastTheCache =
        "PRAGMA cache_size = 2; BEGIN; INSERT INTO Contracts (Number, NumberS, f1) VALUES (99, "
        "'99', 'unfinished'); UPDATE Contracts SET Body = hex(randomblob(3000)) WHERE f1 LIKE "
        "'client %';";
    const struct {
        const char* name;
        const char* write;
        bool fileAsBefore; // the file put back as it was before the write, its journal kept
    } cases[] = {
        {"small write",
         "BEGIN; INSERT INTO Contracts (Number, NumberS, f1) VALUES (99, '99', 'unfinished');",
         false},
        {"write past the cache", kPastTheCache, false},
        {"journal made ready, no page written", kPastTheCache, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.messages.clear();
        AwaitRegistersChecks(); // no thread of this process holds a lock as it forks
        const fs::path before = home.Root() / "before-the-write";
        fs::copy_file(path.utf8_string(), before, fs::copy_options::overwrite_existing);
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        testing::LimitedChild child([&] {
            close(ready[0]);
            sqlite3* db = nullptr;
            if (sqlite3_open(path.utf8_str(), &db) != SQLITE_OK ||
                sqlite3_exec(db, c.write, nullptr, nullptr, nullptr) != SQLITE_OK) {
                return 1;
            }
            const char byte = 1;
            (void)!write(ready[1], &byte, 1);
            for (;;) {
                pause();
            }
            return 0;
        });
        close(ready[1]);
        char byte = 0;
        ASSERT_EQ(read(ready[0], &byte, 1), 1) << child.Wait().Describe();
        close(ready[0]);
        child.Kill();
        EXPECT_TRUE(child.Wait().Signalled(SIGKILL));
        ASSERT_TRUE(fs::exists(File("-journal")));
        if (c.fileAsBefore) {
            fs::copy_file(before, path.utf8_string(), fs::copy_options::overwrite_existing);
        }

        const StoreResult stored = Store();
        ASSERT_EQ(stored.outcome, StoreOutcome::Stored) << stored.error;
        EXPECT_EQ(Count(), 12);
        SqliteDatabase db;
        ASSERT_TRUE(db.Open(path, SqliteDatabase::OpenMode::ReadOnly));
        EXPECT_EQ(db.QueryValue("SELECT count(*) FROM Contracts WHERE f1 = 'unfinished'").AsLong(),
                  0);
        EXPECT_EQ(db.QueryValue("SELECT count(*) FROM Contracts WHERE length(Body) > 100").AsLong(),
                  0);
        EXPECT_EQ(db.QueryValue("PRAGMA quick_check").AsText(), "ok");
        EXPECT_TRUE(messages.messages.empty()) << messages.messages.front();
        EXPECT_FALSE(fs::exists(File("-journal")));
        for (const auto& entry : fs::directory_iterator(home.Root())) {
            EXPECT_EQ(entry.path().string().find("set-aside"), std::string::npos) << entry.path();
            EXPECT_EQ(entry.path().string().find("held-copy"), std::string::npos) << entry.path();
        }
    }
}

} // namespace
} // namespace varek
