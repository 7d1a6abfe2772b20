// A journal or write-ahead log beside the registers file: another database's is never played
// into it (every record stays, the stray file is named), the file's own after a kill is.

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/database.h"
#include "platform/messages.h"
#include "platform/side_files.h"
#include "registers/register_store.h"
#include "registers/register_table_reader.h"
#include "registers/registers_check.h"
#include "registers/registers_file.h"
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

    StoreResult Store(const wxString& file = {}, const wxString& client = "new client")
    {
        RegisterEntry entry;
        entry.date = OleDateTime(2026, 12, 1);
        entry.cardFields = {client};
        return StoreInRegisterTable(
            file.empty() ? path : file, "Contracts", entry,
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

    // Runs `write` (statement by statement, through this program's database layer) in a child
    // process killed once it is done: what a crash in the middle of a write leaves. The file as
    // the write began (its transaction begun, no page of it written) is copied to `asBegun`
    // when one is given.
    void KillDuring(const std::vector<const char*>& write, const fs::path& asBegun = {},
                    const wxString& file = {})
    {
        AwaitRegistersChecks(); // no thread of this process holds a lock as it forks
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        testing::LimitedChild child([&] {
            close(ready[0]);
            SqliteDatabase db;
            if (!OpenRegistersFileAt(db, file.empty() ? path : file,
                                     SqliteDatabase::OpenMode::ReadWrite)) {
                return 1;
            }
            try {
                for (const char* statement : write) {
                    db.Execute(statement);
                    if (!asBegun.empty() && wxString(statement).StartsWith("BEGIN")) {
                        fs::copy_file(path.utf8_string(), asBegun,
                                      fs::copy_options::overwrite_existing);
                    }
                }
            } catch (const DatabaseError&) {
                return 2;
            }
            const char byte = 1;
            (void)!::write(ready[1], &byte, 1);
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
    }

    // Every row of the register, all its columns, in the order of its BookID.
    std::vector<std::vector<DbValue>> Rows()
    {
        std::vector<std::vector<DbValue>> rows;
        SqliteDatabase db;
        EXPECT_TRUE(db.Open(path, SqliteDatabase::OpenMode::ReadOnly));
        db.ForEachRow("SELECT * FROM Contracts ORDER BY BookID", {},
                      [&rows](const std::vector<DbValue>& row) { rows.push_back(row); });
        return rows;
    }

    // Stores `client` in log mode and leaves its log beside the file, as a program that stopped
    // after the store's commit, before it folded the log into the file, does.
    void KeepTheLogOfAStore(const wxString& client)
    {
        sqlite3* holder = nullptr; // keeps the log from being folded in as the store ends
        ASSERT_EQ(sqlite3_open(path.utf8_str(), &holder), SQLITE_OK);
        ASSERT_EQ(sqlite3_db_config(holder, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr),
                  SQLITE_OK);
        ExecOrFail(holder, "SELECT count(*) FROM sqlite_master");
        ASSERT_EQ(Store({}, client).outcome, StoreOutcome::Stored);
        sqlite3_close(holder);
        ASSERT_TRUE(fs::exists(File("-wal")));
    }

    // No file set aside, copied or kept beside the registers file.
    void ExpectNothingBeside()
    {
        for (const auto& entry : fs::directory_iterator(home.Root())) {
            const std::string name = entry.path().filename().string();
            for (const char* ending : {"set-aside", "played-copy", "as-it-was"}) {
                EXPECT_EQ(name.find(ending), std::string::npos) << entry.path();
            }
        }
    }

    // A case of its own: the folder emptied, the file made again and `leave` run; false when
    // that failed.
    bool LeftAfresh(const std::function<void()>& leave)
    {
        for (const auto& entry : fs::directory_iterator(home.Root())) {
            fs::remove_all(entry.path());
        }
        SetUp();
        leave();
        return !HasFatalFailure();
    }

    // The message `told` names the side file `side`, the name it was set aside as (a file that
    // is there) and, where it was played into a copy, the copy kept (a file that is there).
    void ExpectToldAndKept(const wxString& told, const fs::path& side, bool playedCopy)
    {
        EXPECT_TRUE(told.Contains("\"" + home.Text(side) + "\"")) << told;
        const auto named = [&told](const wxString& lead) {
            const int at = told.Find(lead + " \"");
            return at == wxNOT_FOUND
                       ? wxString()
                       : told.Mid(static_cast<size_t>(at) + lead.length() + 2).BeforeFirst('"');
        };
        const wxString aside = named("set aside as");
        EXPECT_TRUE(!aside.empty() && fs::exists(aside.utf8_string())) << told;
        const wxString played = named("kept as");
        EXPECT_EQ(!played.empty() && fs::exists(played.utf8_string()), playedCopy) << told;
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

// A write so large that its pages reach the file before it ends.
const std::vector<const char*> kPastTheCache = {
    "PRAGMA cache_size = 2", "BEGIN",
    "INSERT INTO Contracts (Number, NumberS, f1) VALUES (99, '99', 'unfinished')",
    "UPDATE Contracts SET Body = hex(randomblob(3000)) WHERE f1 LIKE 'client %'"};

// The bytes of `file` from `at`, or written there.
std::vector<unsigned char> BytesOfSideFileTest(const fs::path& file, std::streamoff at, size_t size)
{
    std::vector<unsigned char> bytes(size);
    std::ifstream in(file, std::ios::binary);
    in.seekg(at);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    return bytes;
}

void WriteBytesOfSideFileTest(const fs::path& file, std::streamoff at,
                              const std::vector<unsigned char>& bytes)
{
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(at);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

void ExecOnFile(const fs::path& file, const char* sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ExecOrFail(db, sql);
    sqlite3_close(db);
}

// A side file beside the registers file that is not proved its own, through the store the
// card's OK runs: every record the file held is there afterwards with the same fields, the side
// file is set aside under the name the message gives, and a copy it was played into is kept.
TEST_F(SideFilesTest, ASideFileNotProvedItsOwnIsNeverPlayedOverTheOnlyCopy)
{
    constexpr const char* kAnotherJournal =
        "PRAGMA synchronous = OFF; CREATE TABLE Contracts (BookID INTEGER PRIMARY KEY, f1); "
        "INSERT INTO Contracts (f1) VALUES ('theirs');";
    constexpr const char* kAnotherWrite =
        "BEGIN; CREATE TABLE More (y); UPDATE Contracts SET f1 = 'changed';";
    const fs::path other = home.Root() / "other.db";
    const fs::path copy = home.Root() / "copy.mdb";
    // Another database's journal, the file's write count brought to the one it records.
    const auto anotherJournalAtTheFilesCount = [&] {
        LeaveSideFileOf(other, kAnotherJournal, kAnotherWrite, "-journal", File("-journal"));
        const std::vector<unsigned char> sector = BytesOfSideFileTest(File("-journal"), 20, 4);
        const std::streamoff first =
            (std::streamoff{sector[0]} << 24 | sector[1] << 16 | sector[2] << 8 | sector[3]) + 4;
        const std::vector<unsigned char> count =
            BytesOfSideFileTest(File("-journal"), first + 24, 4);
        WriteBytesOfSideFileTest(path.utf8_string(), 24, count);
        WriteBytesOfSideFileTest(path.utf8_string(), 92, count);
    };
    const struct {
        const char* name;
        std::function<void()> leave; // leaves the side file; the file as it then is counts
        bool playedOverACopy;        // false: it cannot belong to the file, and is never played
    } cases[] = {
        {"a file in log mode, another database's log holding a register of the same name",
         [&] {
             ExecOnFile(path.utf8_string(), "PRAGMA journal_mode = WAL");
             LeaveSideFileOf(other,
                             "PRAGMA journal_mode = WAL; CREATE TABLE Contracts (BookID INTEGER "
                             "PRIMARY KEY, f1); INSERT INTO Contracts (f1) VALUES ('theirs');",
                             "INSERT INTO Contracts (f1) VALUES ('more');", "-wal", File("-wal"));
         },
         true},
        {"the file's own older log",
         [&] {
             ExecOnFile(path.utf8_string(), "PRAGMA journal_mode = WAL");
             sqlite3* holder = nullptr; // keeps the log from being folded in as the store ends
             ASSERT_EQ(sqlite3_open(path.utf8_str(), &holder), SQLITE_OK);
             ExecOrFail(holder, "SELECT count(*) FROM sqlite_master");
             ASSERT_EQ(Store().outcome, StoreOutcome::Stored);
             fs::copy_file(File("-wal"), home.Root() / "old-log");
             sqlite3_close(holder);
             ASSERT_EQ(Store({}, "a later client").outcome, StoreOutcome::Stored);
             ASSERT_FALSE(fs::exists(File("-wal")));
             fs::rename(home.Root() / "old-log", File("-wal"));
         },
         true},
        {"the file's own older journal",
         [&] {
             KillDuring(kPastTheCache);
             fs::copy_file(File("-journal"), home.Root() / "old-journal");
             ASSERT_EQ(Store({}, "a later client").outcome, StoreOutcome::Stored);
             fs::rename(home.Root() / "old-journal", File("-journal"));
         },
         false},
        {"two copies at the same number of writes",
         [&] {
             fs::copy_file(path.utf8_string(), copy);
             ASSERT_EQ(Store({}, "Rec SIBL-2").outcome, StoreOutcome::Stored);
             ASSERT_EQ(Store(home.Text(copy), "Rec Alfa-2").outcome, StoreOutcome::Stored);
             KillDuring(kPastTheCache, {}, home.Text(copy));
             // Another program's writes bring the file to the count the journal records.
             for (int i = 0; i < 2; ++i) {
                 ExecOnFile(path.utf8_string(), "UPDATE Contracts SET f2 = f2 WHERE BookID = 1");
             }
             fs::path journal = copy;
             journal += "-journal";
             fs::rename(journal, File("-journal"));
         },
         true},
        {"another database's journal at the file's number of writes", anotherJournalAtTheFilesCount,
         true},
        {"a symbolic link, another database's journal beside its target",
         [&] {
             fs::create_directory(home.Root() / "target");
             const fs::path target = home.Root() / "target" / "archives.mdb";
             fs::rename(path.utf8_string(), target);
             fs::create_symlink(target, path.utf8_string());
             fs::path journal = target;
             journal += "-journal";
             LeaveSideFileOf(other, kAnotherJournal, kAnotherWrite, "-journal", journal);
         },
         false},
        {"a file this program never wrote, another database's journal at its count",
         [&] {
             ExecOnFile(path.utf8_string(), "PRAGMA user_version = 0; PRAGMA application_id = 0");
             anotherJournalAtTheFilesCount();
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!LeftAfresh(c.leave)) {
            return;
        }
        fs::path real = fs::canonical(path.utf8_string());
        fs::path side = real;
        side += fs::exists(File("-wal")) ? "-wal" : "-journal";
        ASSERT_TRUE(fs::exists(side));
        std::vector<std::vector<DbValue>> before;
        {
            // The file as it lies, its side file not played.
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open_v2(("file:" + real.string() + "?immutable=1").c_str(), &db,
                                      SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr),
                      SQLITE_OK);
            sqlite3_stmt* rows = nullptr;
            ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT * FROM Contracts ORDER BY BookID", -1, &rows,
                                         nullptr),
                      SQLITE_OK);
            while (sqlite3_step(rows) == SQLITE_ROW) {
                std::vector<DbValue> row;
                for (int i = 0; i < sqlite3_column_count(rows); ++i) {
                    const auto* text = sqlite3_column_text(rows, i);
                    row.push_back(sqlite3_column_type(rows, i) == SQLITE_NULL ? DbValue()
                                  : sqlite3_column_type(rows, i) == SQLITE_INTEGER
                                      ? DbValue(sqlite3_column_int64(rows, i))
                                      : DbValue(reinterpret_cast<const char*>(text)));
                }
                before.push_back(row);
            }
            sqlite3_finalize(rows);
            sqlite3_close(db);
        }
        ASSERT_GE(before.size(), 12u);
        messages.messages.clear();

        const StoreResult stored = Store();
        ASSERT_EQ(stored.outcome, StoreOutcome::Stored) << stored.error;
        const std::vector<std::vector<DbValue>> after = Rows();
        ASSERT_EQ(after.size(), before.size() + 1);
        for (size_t i = 0; i < before.size(); ++i) {
            ASSERT_EQ(after[i].size(), before[i].size());
            for (size_t k = 0; k < before[i].size(); ++k) {
                EXPECT_EQ(after[i][k].AsText(), before[i][k].AsText()) << i << "," << k;
            }
        }
        ASSERT_EQ(messages.messages.size(), 1u);
        ExpectToldAndKept(messages.messages.front(), side, c.playedOverACopy);
    }
}

// The file's own journal, left by this program killed in the middle of a write (one that had
// not reached the file yet, one so large it had begun to, and one made ready whose pages had
// not reached the file when it stopped), is known as its own and played: every committed record
// stays, the unfinished one is gone, nothing is set aside, no copy is made and nothing is told.
TEST_F(SideFilesTest, TheFilesOwnJournalAfterAKillIsPlayed)
{
    const struct {
        const char* name;
        std::vector<const char*> write;
        bool fileAsBefore; // the file put back as it was before the write, its journal kept
    } cases[] = {
        {"small write",
         {"BEGIN", "INSERT INTO Contracts (Number, NumberS, f1) VALUES (99, '99', 'unfinished')"},
         false},
        {"write past the cache", kPastTheCache, false},
        {"journal made ready, no page written", kPastTheCache, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.messages.clear();
        const fs::path before = home.Root() / "before-the-write";
        KillDuring(c.write, before);
        ASSERT_TRUE(fs::exists(File("-journal")));
        if (c.fileAsBefore) {
            fs::copy_file(before, path.utf8_string(), fs::copy_options::overwrite_existing);
        }
        fs::remove(before);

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
        ExpectNothingBeside();
    }
}

// Writes into the file the last first page the log `log` holds, as a checkpoint that stopped
// after its first page (a checkpoint writes a log's pages in the order of their numbers) leaves
// the file. False when the log holds no first page.
bool CheckpointTheFirstPageOnly(const fs::path& log, const fs::path& file)
{
    std::vector<unsigned char> bytes(fs::file_size(log));
    {
        std::ifstream in(log, std::ios::binary);
        in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    const auto big32 = [&bytes](size_t at) {
        return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 |
               std::uint32_t{bytes[at + 2]} << 8 | std::uint32_t{bytes[at + 3]};
    };
    const size_t pageSize = big32(8);
    size_t lastFirstPage = 0;
    for (size_t at = 32; at + 24 + pageSize <= bytes.size(); at += 24 + pageSize) {
        if (big32(at) == 1) {
            lastFirstPage = at + 24;
        }
    }
    if (lastFirstPage == 0) {
        return false;
    }
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    out.write(reinterpret_cast<const char*>(bytes.data() + lastFirstPage),
              static_cast<std::streamsize>(pageSize));
    return true;
}

// The file's own log in log mode, left by this program stopped after a store's commit (before
// the log was folded into the file), or by a folding of it into the file that stopped after its
// first page: played, every record in the file (the logged store's too), nothing set aside,
// copied or told.
TEST_F(SideFilesTest, TheFilesOwnLogIsPlayedAfterAStopOrAFoldingCutShort)
{
    const fs::path real(path.utf8_string());
    for (const bool foldingCutShort : {false, true}) {
        SCOPED_TRACE(foldingCutShort ? "folding cut short" : "log not folded in");
        if (!LeftAfresh([&] {
                ExecOnFile(real, "PRAGMA journal_mode = WAL");
                ASSERT_EQ(Store({}, "client marked").outcome, StoreOutcome::Stored);
                KeepTheLogOfAStore("client logged");
                if (foldingCutShort) {
                    ASSERT_TRUE(CheckpointTheFirstPageOnly(File("-wal"), real));
                }
            })) {
            return;
        }
        messages.messages.clear();
        const StoreResult stored = Store({}, "client after");
        ASSERT_EQ(stored.outcome, StoreOutcome::Stored) << stored.error;
        SqliteDatabase db;
        ASSERT_TRUE(db.Open(path, SqliteDatabase::OpenMode::ReadOnly));
        EXPECT_EQ(db.QueryValue("PRAGMA integrity_check").AsText(), "ok");
        for (const char* client : {"client marked", "client logged", "client after"}) {
            EXPECT_EQ(db.QueryValue("SELECT count(*) FROM Contracts WHERE f1 = ?", {client})
                          .AsLong(),
                      1)
                << client;
        }
        EXPECT_EQ(Count(), 15);
        EXPECT_TRUE(messages.messages.empty()) << messages.messages.front();
        ExpectNothingBeside();
    }
}

// Stores killed at fifty random moments: every store that ended is in the file afterwards
// with its number, the file's own journal is played each time, and nothing is told, set aside
// or copied.
TEST_F(SideFilesTest, FiftyKillsAtRandomMomentsLoseNothingCommitted)
{
    std::mt19937 random(std::random_device{}());
    std::set<std::int64_t> committed;
    for (int round = 0; round < 50; ++round) {
        SCOPED_TRACE(round);
        AwaitRegistersChecks();
        int told[2];
        ASSERT_EQ(pipe(told), 0);
        testing::LimitedChild child([&] {
            close(told[0]);
            for (;;) {
                const StoreResult stored = Store();
                if (stored.outcome != StoreOutcome::Stored) {
                    return 1;
                }
                (void)!write(told[1], &stored.number, sizeof stored.number);
            }
            return 0;
        });
        close(told[1]);
        std::int64_t number = 0;
        ASSERT_EQ(read(told[0], &number, sizeof number), static_cast<ssize_t>(sizeof number));
        committed.insert(number);
        // The moment of the kill is chosen by what the child is doing, never by a clock: right
        // after a store it told, while its journal stands beside the file (a write under
        // way), or after a few more stores.
        switch (round % 3) {
        case 1: {
            const std::string journal = (path + "-journal").utf8_string();
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            while (!fs::exists(journal) && std::chrono::steady_clock::now() < until) {
                std::this_thread::yield();
            }
            break;
        }
        case 2:
            for (unsigned more = 1 + random() % 3; more > 0; --more) {
                if (read(told[0], &number, sizeof number) == static_cast<ssize_t>(sizeof number)) {
                    committed.insert(number);
                }
            }
            break;
        default:
            break;
        }
        child.Kill();
        child.Wait();
        while (read(told[0], &number, sizeof number) == static_cast<ssize_t>(sizeof number)) {
            committed.insert(number);
        }
        close(told[0]);
        SqliteDatabase db;
        ASSERT_TRUE(db.Open(path, SqliteDatabase::OpenMode::ReadOnly));
        for (const std::int64_t stored : committed) {
            EXPECT_EQ(
                db.QueryValue("SELECT count(*) FROM Contracts WHERE Number = ?", {stored}).AsLong(),
                1)
                << stored;
        }
    }
    EXPECT_TRUE(messages.messages.empty()) << messages.messages.front();
    EXPECT_EQ(Count(), 12);
    ExpectNothingBeside();
}

// The rows of the file as it lies, its side files not played, all columns as text.
std::vector<std::vector<wxString>> RowsAsTheyLie(const fs::path& file)
{
    std::vector<std::vector<wxString>> rows;
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(("file:" + file.string() + "?immutable=1").c_str(), &db,
                              SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr),
              SQLITE_OK);
    sqlite3_stmt* read = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, "SELECT * FROM Contracts ORDER BY BookID", -1, &read, nullptr),
              SQLITE_OK);
    while (sqlite3_step(read) == SQLITE_ROW) {
        std::vector<wxString> row;
        for (int i = 0; i < sqlite3_column_count(read); ++i) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(read, i));
            row.push_back(text == nullptr ? wxString("NULL") : wxString::FromUTF8(text));
        }
        rows.push_back(row);
    }
    sqlite3_finalize(read);
    sqlite3_close(db);
    return rows;
}

// A backup put back over the registers file, then a store killed in the middle of its write,
// ten times: the next store plays the killed store's journal (the program's record of its writes
// knows the write began from the backup's state), so every record of the backup and every store
// that ended is there, and nothing is set aside, copied or told.
TEST_F(SideFilesTest, AStoreKilledAfterABackupWasPutBackLosesNothing)
{
    const fs::path real = fs::path(path.utf8_string());
    const fs::path backup = home.Root() / "backup";
    ASSERT_EQ(Store({}, "client backed up").outcome, StoreOutcome::Stored);
    fs::copy_file(real, backup);
    for (const char* later : {"client after the backup", "client later still"}) {
        ASSERT_EQ(Store({}, later).outcome, StoreOutcome::Stored);
    }
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        fs::copy_file(backup, real, fs::copy_options::overwrite_existing);
        std::set<std::int64_t> committed;
        for (const auto& row : RowsAsTheyLie(real)) {
            committed.insert(std::stoll(row[1].utf8_string()));
        }
        AwaitRegistersChecks();
        int told[2];
        ASSERT_EQ(pipe(told), 0);
        testing::LimitedChild child([&] {
            close(told[0]);
            for (;;) {
                const StoreResult stored = Store({}, "client of a killed run");
                if (stored.outcome != StoreOutcome::Stored) {
                    return 1;
                }
                (void)!write(told[1], &stored.number, sizeof stored.number);
            }
            return 0;
        });
        close(told[1]);
        // Killed while a write stands unfinished beside the file, or right after a store.
        if (round % 2 == 0) {
            const std::string journal = (path + "-journal").utf8_string();
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            while (!fs::exists(journal) && std::chrono::steady_clock::now() < until) {
                std::this_thread::yield();
            }
        } else {
            std::int64_t number = 0;
            ASSERT_EQ(read(told[0], &number, sizeof number), static_cast<ssize_t>(sizeof number));
            committed.insert(number);
        }
        child.Kill();
        child.Wait();
        std::int64_t number = 0;
        while (read(told[0], &number, sizeof number) == static_cast<ssize_t>(sizeof number)) {
            committed.insert(number);
        }
        close(told[0]);

        const StoreResult next = Store({}, "client after the kill");
        ASSERT_EQ(next.outcome, StoreOutcome::Stored) << next.error;
        committed.insert(next.number);
        SqliteDatabase db;
        ASSERT_TRUE(db.Open(path, SqliteDatabase::OpenMode::ReadOnly));
        for (const std::int64_t stored : committed) {
            EXPECT_EQ(
                db.QueryValue("SELECT count(*) FROM Contracts WHERE Number = ?", {stored}).AsLong(),
                1)
                << stored;
        }
        EXPECT_EQ(db.QueryValue("SELECT count(*) FROM Contracts").AsLong(),
                  static_cast<std::int64_t>(committed.size()));
        EXPECT_EQ(db.QueryValue("PRAGMA integrity_check").AsText(), "ok");
    }
    EXPECT_TRUE(messages.messages.empty()) << messages.messages.front();
    ExpectNothingBeside();
}

// A side file whose play is not what an interrupted write of this program can leave, through
// the store the card's OK runs: left by a copy of the file (made with cp, so carrying its
// marks), by another program, or from before a backup was put back; beside a file this program
// marked and one it never wrote. After one store every committed record is as it was, the file
// passes the full check, the store took the next number, a number a record holds is refused on
// the card, and the side file and the copy it was played into are named and kept.
TEST_F(SideFilesTest, ASideFileIsPlayedOnlyWhenItsEffectIsAnInterruptedWriteOfThisProgram)
{
    const fs::path copy = home.Root() / "copy.mdb";
    const fs::path real = fs::path(path.utf8_string());
    // A write on the copy, killed (its journal copied as it stands) once its pages reached
    // the copy: a record begun and every record's page rewritten.
    constexpr const char* kCopysWrite =
        "PRAGMA cache_size = 2; BEGIN; CREATE TABLE Scratch (x); DROP TABLE Scratch; INSERT INTO "
        "Contracts (Number, NumberS, f1) VALUES "
        "(99, '99', 'the copy''s'); UPDATE Contracts SET Body = hex(randomblob(3000)) WHERE "
        "f1 LIKE 'client %';";
    // The same for a rebuilding of the indexes alone.
    constexpr const char* kCopysReindex = "PRAGMA cache_size = 2; BEGIN; REINDEX;";
    const auto copyTheFile = [&] {
        fs::copy_file(real, copy, fs::copy_options::overwrite_existing);
    };
    const auto twoMoreByAnotherProgram = [&] {
        ExecOnFile(real, "INSERT INTO Contracts (Number, NumberS, f1) VALUES (13, '13', 'client "
                         "x'), (14, '14', 'client y')");
    };
    const auto logMode = [&] { ExecOnFile(real, "PRAGMA journal_mode = WAL"); };
    const auto marked = [&] {
        ASSERT_EQ(Store({}, "client marked").outcome, StoreOutcome::Stored);
    };
    const struct {
        const char* name;
        std::function<void()> leave;
    } cases[] = {
        {"a copy's journal beside a file another program wrote once",
         [&] {
             marked();
             copyTheFile();
             ExecOnFile(real, "INSERT INTO Contracts (Number, NumberS, f1) VALUES (50, '50', "
                              "'client of another program')");
             LeaveSideFileOf(copy, "SELECT 1", kCopysWrite, "-journal", File("-journal"));
         }},
        {"a copy's journal, the file and the copy each written once by another program",
         [&] {
             marked();
             copyTheFile();
             ExecOnFile(real, "UPDATE Contracts SET f1 = 'client of the file' WHERE BookID = 3");
             ExecOnFile(copy, "UPDATE Contracts SET f1 = 'client of the copy' WHERE BookID = 3");
             LeaveSideFileOf(copy, "SELECT 1", kCopysWrite, "-journal", File("-journal"));
         }},
        {"a copy's log beside a file in log mode, no frame of the first page",
         [&] {
             logMode();
             marked();
             copyTheFile();
             LeaveSideFileOf(copy, "SELECT 1", "DELETE FROM Contracts WHERE BookID <= 5", "-wal",
                             File("-wal"));
         }},
        {"a copy's log beside a file in log mode, with a frame of the first page",
         [&] {
             logMode();
             marked();
             copyTheFile();
             LeaveSideFileOf(copy, "SELECT 1",
                             "BEGIN; DELETE FROM Contracts WHERE BookID <= 5; CREATE TABLE Extra "
                             "(x); DROP TABLE Extra; COMMIT;",
                             "-wal", File("-wal"));
         }},
        {"a copy's journal of its indexes alone beside a file this program never wrote",
         [&] {
             copyTheFile();
             twoMoreByAnotherProgram();
             LeaveSideFileOf(copy, "SELECT 1", kCopysReindex, "-journal", File("-journal"));
         }},
        {"a copy's journal of its indexes alone beside a marked file",
         [&] {
             marked();
             copyTheFile();
             twoMoreByAnotherProgram();
             LeaveSideFileOf(copy, "SELECT 1", kCopysReindex, "-journal", File("-journal"));
         }},
        {"a copy's log of its indexes alone beside a file this program never wrote",
         [&] {
             logMode();
             copyTheFile();
             twoMoreByAnotherProgram();
             LeaveSideFileOf(copy, "SELECT 1", "REINDEX", "-wal", File("-wal"));
         }},
        {"a copy's log of its indexes alone beside a marked file",
         [&] {
             logMode();
             marked();
             copyTheFile();
             twoMoreByAnotherProgram();
             LeaveSideFileOf(copy, "SELECT 1", "REINDEX", "-wal", File("-wal"));
         }},
        {"a backup in log mode put back beside the log of the store after it",
         [&] {
             logMode();
             marked();
             copyTheFile();
             KeepTheLogOfAStore("client later");
             fs::copy_file(copy, real, fs::copy_options::overwrite_existing);
         }},
        {"a backup in log mode put back with its times kept beside the log of the store after it",
         [&] {
             logMode();
             marked();
             copyTheFile();
             KeepTheLogOfAStore("client later");
             const auto modified = fs::last_write_time(real);
             fs::copy_file(copy, real, fs::copy_options::overwrite_existing);
             fs::last_write_time(real, modified);
         }},
        {"a backup in log mode put back beside the log of a later write",
         [&] {
             logMode();
             marked();
             copyTheFile();
             ASSERT_EQ(Store({}, "client later").outcome, StoreOutcome::Stored);
             sqlite3* holder = nullptr; // keeps the log from being folded in as the store ends
             ASSERT_EQ(sqlite3_open(path.utf8_str(), &holder), SQLITE_OK);
             ExecOrFail(holder, "SELECT count(*) FROM sqlite_master");
             ASSERT_EQ(Store({}, "client latest").outcome, StoreOutcome::Stored);
             fs::copy_file(File("-wal"), home.Root() / "later-log");
             sqlite3_close(holder);
             ASSERT_FALSE(fs::exists(File("-wal")));
             fs::copy_file(copy, real, fs::copy_options::overwrite_existing);
             fs::rename(home.Root() / "later-log", File("-wal"));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!LeftAfresh(c.leave)) {
            return;
        }
        const fs::path side = File(fs::exists(File("-wal")) ? "-wal" : "-journal");
        ASSERT_TRUE(fs::exists(side));
        const std::vector<std::vector<wxString>> before = RowsAsTheyLie(real);
        ASSERT_GE(before.size(), 12u);
        std::int64_t highest = 0;
        for (const auto& row : before) {
            highest = std::max<std::int64_t>(highest, std::stoll(row[1].utf8_string()));
        }
        messages.messages.clear();

        const StoreResult stored = Store({}, "client after");
        ASSERT_EQ(stored.outcome, StoreOutcome::Stored) << stored.error;
        EXPECT_EQ(stored.number, highest + 1);
        std::vector<std::vector<wxString>> after = RowsAsTheyLie(real);
        ASSERT_FALSE(fs::exists(File("-wal"))); // folded in as the store closed the file
        EXPECT_EQ(after.size(), before.size() + 1);
        if (!after.empty()) {
            after.pop_back();
        }
        EXPECT_EQ(after, before);
        {
            SqliteDatabase db;
            ASSERT_TRUE(db.Open(path, SqliteDatabase::OpenMode::ReadOnly));
            EXPECT_EQ(db.QueryValue("PRAGMA integrity_check").AsText(), "ok");
        }
        // A number the first record holds, typed on the card.
        wxString refusal;
        const StoreResult typed = StoreInRegisterTable(
            path, "Contracts", RegisterEntry{},
            [&](SqliteDatabase& db, const wxString& table, std::int64_t id,
                const RegisterCardAccept& accept) {
                db.Execute("UPDATE " + QuoteIdentifier(table) +
                               " SET Number = ?, NumberS = ? WHERE BookID = ?",
                           {DbValue(before.front()[1]), before.front()[1], DbValue(id)});
                refusal = accept();
                return false;
            },
            "page");
        EXPECT_EQ(typed.outcome, StoreOutcome::Cancelled) << typed.error;
        EXPECT_TRUE(refusal.Contains("is already taken")) << refusal;

        EXPECT_EQ(messages.messages.size(), 1u);
        if (messages.messages.empty()) {
            continue;
        }
        ExpectToldAndKept(messages.messages.front(), side, true);
    }
}

} // namespace
} // namespace varek

namespace varek {
namespace {

// The engine's own file layer, except that a journal about to be deleted (its write committed:
// every page synced into the file) is first copied to `g_keepJournalTo`: what a program killed at
// the very end of its commit leaves.
sqlite3_vfs* g_baseVfs = nullptr;
sqlite3_vfs g_keepingVfs;
std::string g_keepJournalTo;

int DeleteKeepingJournal(sqlite3_vfs*, const char* name, int syncFolder)
{
    const std::string file(name);
    if (!g_keepJournalTo.empty() && file.ends_with("-journal")) {
        fs::copy_file(file, g_keepJournalTo, fs::copy_options::overwrite_existing);
    }
    return g_baseVfs->xDelete(g_baseVfs, name, syncFolder);
}

// Runs `write` on the database `file` as one transaction of another program killed as it
// commits: its journal is left at `to`, every page of the write in the file.
void WriteKilledAsItCommits(const fs::path& file, const std::string& write, const fs::path& to)
{
    if (g_baseVfs == nullptr) {
        g_baseVfs = sqlite3_vfs_find(nullptr);
        g_keepingVfs = *g_baseVfs;
        g_keepingVfs.zName = "keep-journal";
        g_keepingVfs.xDelete = DeleteKeepingJournal;
        ASSERT_EQ(sqlite3_vfs_register(&g_keepingVfs, 0), SQLITE_OK);
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, "keep-journal"), SQLITE_OK);
    g_keepJournalTo = to.string();
    ExecOrFail(db, ("BEGIN; " + write + " COMMIT;").c_str());
    g_keepJournalTo.clear();
    sqlite3_close(db);
    ASSERT_TRUE(fs::exists(to));
}

// Every record of every register of the file as it lies (its side files not played), by
// register and record id, all columns as text.
std::map<std::string, std::vector<std::vector<wxString>>> RegistersAsTheyLie(const fs::path& file)
{
    std::map<std::string, std::vector<std::vector<wxString>>> registers;
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(("file:" + file.string() + "?immutable=1").c_str(), &db,
                              SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr),
              SQLITE_OK);
    for (const char* table : {"Contracts", "Letters"}) {
        sqlite3_stmt* read = nullptr;
        const std::string sql = std::string("SELECT * FROM ") + table + " ORDER BY BookID";
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &read, nullptr) != SQLITE_OK) {
            continue;
        }
        auto& rows = registers[table];
        while (sqlite3_step(read) == SQLITE_ROW) {
            std::vector<wxString> row;
            for (int i = 0; i < sqlite3_column_count(read); ++i) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(read, i));
                row.push_back(text == nullptr ? wxString("NULL") : wxString::FromUTF8(text));
            }
            rows.push_back(row);
        }
        sqlite3_finalize(read);
    }
    sqlite3_close(db);
    return registers;
}

std::uint32_t Big32At(const std::vector<unsigned char>& bytes, size_t at)
{
    return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 |
           std::uint32_t{bytes[at + 2]} << 8 | std::uint32_t{bytes[at + 3]};
}

// Changes, in the journal `journal`, the key of the first entry of the first index page it
// keeps, and mends the record's checksum: played, the journal leaves an index that does not
// agree with its table, every record as it was. False when the journal keeps no index page.
bool SpoilAnIndexPageOf(const fs::path& journal)
{
    std::vector<unsigned char> bytes(fs::file_size(journal));
    {
        std::ifstream in(journal, std::ios::binary);
        in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    const std::uint32_t nonce = Big32At(bytes, 12);
    const std::uint32_t sector = Big32At(bytes, 20);
    const std::uint32_t pageSize = Big32At(bytes, 24);
    for (size_t at = sector; at + pageSize + 8 <= bytes.size(); at += pageSize + 8) {
        unsigned char* page = bytes.data() + at + 4;
        // An index leaf (never the first page, whose header comes first) with a small first
        // entry: its payload size, its header's size, the serial types, then the values.
        if (Big32At(bytes, at) == 1 || page[0] != 0x0a) {
            continue;
        }
        const size_t cell = size_t{page[8]} << 8 | page[9];
        if (cell == 0 || cell + 3 >= pageSize || page[cell] >= 0x80 ||
            cell + 1 + page[cell] > pageSize) {
            continue;
        }
        if (page[cell + 2] == 9) { // the key 1, kept in its serial type alone: now 0
            page[cell + 2] = 8;
        } else if (page[cell + 2] == 1) { // a one-byte whole number
            const size_t key = cell + 1 + page[cell + 1];
            page[key] = static_cast<unsigned char>(page[key] + 100);
        } else {
            continue;
        }
        std::uint32_t sum = nonce;
        for (std::int64_t i = std::int64_t{pageSize} - 200; i > 0; i -= 200) {
            sum += page[i];
        }
        for (int i = 0; i < 4; ++i) {
            page[pageSize + static_cast<size_t>(i)] =
                static_cast<unsigned char>(sum >> (24 - 8 * i));
        }
        std::ofstream out(journal, std::ios::binary | std::ios::in | std::ios::out);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        return true;
    }
    return false;
}

// Takes the record of the file's first page out of the journal `journal`, as a write that
// spilled its pages before it reached the first page leaves it. False when it holds none.
bool DropTheFirstPageOf(const fs::path& journal)
{
    std::vector<unsigned char> bytes(fs::file_size(journal));
    {
        std::ifstream in(journal, std::ios::binary);
        in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    const std::uint32_t records = Big32At(bytes, 8);
    const std::uint32_t sector = Big32At(bytes, 20);
    const size_t recordSize = size_t{Big32At(bytes, 24)} + 8;
    std::vector<unsigned char> kept(bytes.begin(), bytes.begin() + sector);
    bool dropped = false;
    for (size_t i = 0; i < records && sector + (i + 1) * recordSize <= bytes.size(); ++i) {
        const auto record = bytes.begin() + static_cast<std::ptrdiff_t>(sector + i * recordSize);
        if (Big32At(bytes, sector + i * recordSize) == 1) {
            dropped = true;
        } else {
            kept.insert(kept.end(), record, record + static_cast<std::ptrdiff_t>(recordSize));
        }
    }
    const std::uint32_t left = records - (dropped ? 1 : 0);
    for (int i = 0; i < 4; ++i) {
        kept[8 + static_cast<size_t>(i)] = static_cast<unsigned char>(left >> (24 - 8 * i));
    }
    std::ofstream out(journal, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(kept.data()),
              static_cast<std::streamsize>(kept.size()));
    return dropped;
}

// Side files that one check alone tells from an interrupted write of this program, through the
// store the card's OK runs: a journal with an index page changed (only the full check of the
// played copy sees it), a copy's journal that holds no first page (only the objection to a write
// that did not begin by marking it sees it), and a journal that takes away two records of one
// table, the file's first page kept (only the count of records a play changes sees it). After one
// store every record the file held is as it was, the file passes the full check, and the side file
// and its played copy are named and kept.
TEST_F(SideFilesTest, EachCheckOfAPlayRefusesWhatOnlyItSees)
{
    const fs::path copy = home.Root() / "copy.mdb";
    const fs::path real = fs::path(path.utf8_string());
    const struct {
        const char* name;
        std::function<void()> leave;
    } cases[] = {
        {"a journal of a write that never reached the file, an index page of it changed",
         [&] {
             const fs::path before = home.Root() / "before-the-write";
             fs::copy_file(real, before);
             WriteKilledAsItCommits(real,
                                    "INSERT INTO Contracts (Number, NumberS, f1) VALUES (13, "
                                    "'13', 'unfinished');",
                                    home.Root() / "journal");
             fs::rename(before, real);
             fs::rename(home.Root() / "journal", File("-journal"));
             ASSERT_TRUE(SpoilAnIndexPageOf(File("-journal")));
         }},
        {"a copy's journal that holds no first page, beside a file stored in since",
         [&] {
             ASSERT_EQ(Store({}, "client marked").outcome, StoreOutcome::Stored);
             fs::copy_file(real, copy);
             ASSERT_EQ(Store({}, "client after the copy").outcome, StoreOutcome::Stored);
             WriteKilledAsItCommits(copy, "DELETE FROM Contracts WHERE BookID = 3;",
                                    File("-journal"));
             ASSERT_TRUE(DropTheFirstPageOf(File("-journal")));
         }},
        {"a journal taking away two records of one table, the file's first page kept",
         [&] {
             ASSERT_EQ(Store({}, "client marked").outcome, StoreOutcome::Stored);
             fs::copy_file(real, copy);
             const std::vector<unsigned char> firstPage = BytesOfSideFileTest(real, 0, 4096);
             ExecOnFile(real, "INSERT INTO Contracts (Number, NumberS, f1) VALUES (50, '50', "
                              "'client x'), (51, '51', 'client y')");
             WriteBytesOfSideFileTest(real, 0, firstPage);
             WriteKilledAsItCommits(copy, "DELETE FROM Contracts WHERE BookID = 3;",
                                    File("-journal"));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto& result = *::testing::UnitTest::GetInstance()->current_test_info()->result();
        const int failedBefore = result.total_part_count();
        LeftAfresh(c.leave);
        if (result.total_part_count() != failedBefore) {
            continue;
        }
        [&] {
            const fs::path side = File("-journal");
            ASSERT_TRUE(fs::exists(side));
            const std::vector<std::vector<wxString>> before = RowsAsTheyLie(real);
            messages.messages.clear();

            const StoreResult stored = Store({}, "client of this store");
            ASSERT_EQ(stored.outcome, StoreOutcome::Stored) << stored.error;
            std::vector<std::vector<wxString>> after = RowsAsTheyLie(real);
            ASSERT_EQ(after.size(), before.size() + 1);
            after.pop_back();
            EXPECT_EQ(after, before);
            SqliteDatabase db;
            ASSERT_TRUE(db.Open(path, SqliteDatabase::OpenMode::ReadOnly));
            EXPECT_EQ(db.QueryValue("PRAGMA integrity_check").AsText(), "ok");
            ASSERT_EQ(messages.messages.size(), 1u);
            ExpectToldAndKept(messages.messages.front(), side, true);
        }();
    }
}

// What lies beside the registers file is told by what it is, and the store goes in: the index
// of its log linked to the index of another database that a running program holds (the file's
// own committed log is judged and played all the same, nothing lost), and another database's
// journal where the first 99 set-aside names are taken (set aside under the next one).
TEST_F(SideFilesTest, ALinkedLogIndexAndTakenNamesAreToldAndTheStoreGoesIn)
{
    const fs::path real = fs::path(path.utf8_string());
    const fs::path other = home.Root() / "other.db";
    const fs::path running = home.Root() / "running.db";
    const struct {
        const char* name;
        std::function<void()> leave;
        const char* told;
        int stored; // records of the program's stores after it: its logged one, and this one
    } cases[] = {
        {"the index of the file's log linked to a running database's",
         [&] {
             ExecOnFile(real, "PRAGMA journal_mode = WAL");
             sqlite3* holder = nullptr; // keeps the log from being folded in as the store ends
             ASSERT_EQ(sqlite3_open(path.utf8_str(), &holder), SQLITE_OK);
             ExecOrFail(holder, "SELECT count(*) FROM sqlite_master");
             ASSERT_EQ(Store({}, "client logged").outcome, StoreOutcome::Stored);
             fs::copy_file(File("-wal"), home.Root() / "log");
             sqlite3_close(holder);
             fs::rename(home.Root() / "log", File("-wal"));
         },
         "-shm\", the index of its write-ahead log, which is a link to another file", 2},
        {"another database's journal, 99 set-aside names taken",
         [&] {
             for (int n = 1; n <= 99; ++n) {
                 std::ofstream(File("-journal").string() + ".set-aside" +
                               (n == 1 ? std::string() : "-" + std::to_string(n)))
                     << "older";
             }
             LeaveSideFileOf(other,
                             "PRAGMA synchronous = OFF; CREATE TABLE Other (x); INSERT INTO "
                             "Other VALUES (1);",
                             "BEGIN; CREATE TABLE More (y); INSERT INTO Other VALUES (2);",
                             "-journal", File("-journal"));
         },
         "-journal.set-aside-100\"", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!LeftAfresh(c.leave)) {
            return;
        }
        // A running program holding another database in log mode, whose index the file's is
        // linked to.
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        testing::LimitedChild holding([&] {
            close(ready[0]);
            sqlite3* db = nullptr;
            if (sqlite3_open(running.c_str(), &db) != SQLITE_OK ||
                sqlite3_exec(db,
                             "PRAGMA journal_mode = WAL; CREATE TABLE IF NOT EXISTS Theirs (x); "
                             "INSERT INTO Theirs VALUES (1);",
                             nullptr, nullptr, nullptr) != SQLITE_OK) {
                return 1;
            }
            const char byte = 1;
            (void)!::write(ready[1], &byte, 1);
            for (;;) {
                pause();
            }
            return 0;
        });
        close(ready[1]);
        char byte = 0;
        ASSERT_EQ(read(ready[0], &byte, 1), 1);
        close(ready[0]);
        if (fs::exists(File("-wal"))) {
            fs::remove(File("-shm"));
            fs::path theirs = running;
            theirs += "-shm";
            fs::create_hard_link(theirs, File("-shm"));
        }
        const auto before = RowsAsTheyLie(real);
        messages.messages.clear();

        const StoreResult stored = Store({}, "client of this store");
        ASSERT_EQ(stored.outcome, StoreOutcome::Stored) << stored.error;
        holding.Kill();
        holding.Wait();
        SqliteDatabase db;
        ASSERT_TRUE(db.Open(path, SqliteDatabase::OpenMode::ReadOnly));
        EXPECT_EQ(db.QueryValue("SELECT count(*) FROM Contracts WHERE f1 IN ('client logged', "
                                "'client of this store')")
                      .AsLong(),
                  c.stored);
        EXPECT_GE(db.QueryValue("SELECT count(*) FROM Contracts").AsLong(),
                  static_cast<std::int64_t>(before.size()) + 1);
        EXPECT_EQ(db.QueryValue("PRAGMA integrity_check").AsText(), "ok");
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_TRUE(messages.messages.front().Contains(c.told)) << messages.messages.front();
        EXPECT_FALSE(fs::exists(File("-wal.set-aside")));
    }
}

// A copy of the registers file written by another program, its journal or log put beside the
// file, through the store the card's OK runs. A journal of a copy made before the program's last
// store would take that store away, as an interrupted store's journal takes its record away, and
// only the program's record of what it committed tells the two apart; a log that leaves a
// number held twice, a trigger or a dropped index leaves what the program never writes. After
// one store every committed record is as it was, no number is held twice, the store added its
// record, the file passes the full check, and the side file and its played copy are named and
// kept.
TEST_F(SideFilesTest, ACopysSideFileNeverUndoesAStoreNorLeavesWhatTheProgramNeverWrites)
{
    const fs::path copy = home.Root() / "copy.mdb";
    const fs::path real = fs::path(path.utf8_string());
    const auto letters = [&] {
        SqliteDatabase db;
        ASSERT_TRUE(OpenRegistersFileAt(db, path, SqliteDatabase::OpenMode::ReadWrite));
        ASSERT_TRUE(CreateRegisterTable(db, "Letters"));
        for (int i = 0; i < 3; ++i) {
            varek::testing::AddTestRecord(db, "Letters", {{"f1", wxString::Format("to %d", i)}});
        }
    };
    // Another program's write to a copy made before the program's last store, its journal left
    // as it commits.
    const auto copysJournal = [&](const std::string& write, int more) {
        letters();
        if (more > 0) {
            ExecOnFile(real, ("WITH RECURSIVE n(i) AS (SELECT 13 UNION ALL SELECT i + 1 FROM n "
                              "WHERE i < " +
                              std::to_string(12 + more) +
                              ") INSERT INTO Contracts (Number, NumberS, f1) SELECT i, i, "
                              "'client ' || i FROM n")
                                 .c_str());
        }
        ASSERT_EQ(Store({}, "client before the copy").outcome, StoreOutcome::Stored);
        fs::copy_file(real, copy, fs::copy_options::overwrite_existing);
        ASSERT_EQ(Store({}, "client after the copy").outcome, StoreOutcome::Stored);
        WriteKilledAsItCommits(copy, write, File("-journal"));
    };
    // Another program's committed write to a copy of a file in log mode, its log left.
    const auto copysLog = [&](const char* write) {
        letters();
        ExecOnFile(real, "PRAGMA journal_mode = WAL");
        ASSERT_EQ(Store({}, "client before the copy").outcome, StoreOutcome::Stored);
        fs::copy_file(real, copy, fs::copy_options::overwrite_existing);
        LeaveSideFileOf(copy, "SELECT 1", write, "-wal", File("-wal"));
    };
    constexpr const char* kHeldNumberInLetters =
        "INSERT INTO Letters (Number, NumberS, f1, Body) VALUES (2, '2', 'the copy''s', "
        "hex(randomblob(6000)));";
    const struct {
        const char* name;
        std::function<void()> leave;
    } cases[] = {
        {"a copy's journal, its write a delete",
         [&] { copysJournal("DELETE FROM Contracts WHERE BookID = 3;", 0); }},
        {"a copy's journal, its write an added record",
         [&] {
             copysJournal("INSERT INTO Contracts (Number, NumberS, f1) VALUES (40, '40', 'the "
                          "copy''s');",
                          0);
         }},
        {"a copy's journal, its write a changed number",
         [&] {
             copysJournal("UPDATE Contracts SET Number = 41, NumberS = '41' WHERE BookID = 4;", 0);
         }},
        {"a copy's journal, its write one row in each of two registers",
         [&] {
             copysJournal("DELETE FROM Contracts WHERE BookID = 3; DELETE FROM Letters WHERE "
                          "BookID = 1;",
                          0);
         }},
        {"a copy's journal, its write a delete on 300 records",
         [&] { copysJournal("DELETE FROM Contracts WHERE BookID = 300;", 288); }},
        {"a copy's log adding a number a record holds",
         [&] {
             copysLog("INSERT INTO Contracts (Number, NumberS, f1, Body) VALUES (5, '5', 'the "
                      "copy''s', hex(randomblob(6000)))");
         }},
        {"a copy's log adding a number a record holds in each of two registers",
         [&] {
             copysLog("BEGIN; INSERT INTO Contracts (Number, NumberS, f1, Body) VALUES (5, '5', "
                      "'the copy''s', hex(randomblob(6000))); INSERT INTO Letters (Number, "
                      "NumberS, f1) VALUES (1, '1', 'the copy''s'); COMMIT;");
         }},
        {"a copy's log that only creates a trigger",
         [&] {
             copysLog("CREATE TRIGGER \"renumber\" AFTER INSERT ON Contracts BEGIN DELETE FROM "
                      "Contracts WHERE BookID = 1; END");
         }},
        {"a copy's log that drops an index",
         [&] { copysLog("DROP INDEX \"Contracts by number\""); }},
        {"the file's own log continued on a copy by another program",
         [&] {
             letters();
             ExecOnFile(real, "PRAGMA journal_mode = WAL");
             sqlite3* holder = nullptr; // keeps the log from being folded in as the store ends
             ASSERT_EQ(sqlite3_open(path.utf8_str(), &holder), SQLITE_OK);
             ExecOrFail(holder, "SELECT count(*) FROM sqlite_master");
             ASSERT_EQ(Store({}, "client logged").outcome, StoreOutcome::Stored);
             fs::copy_file(real, copy, fs::copy_options::overwrite_existing);
             fs::path copysLog = copy;
             copysLog += "-wal";
             fs::copy_file(File("-wal"), copysLog, fs::copy_options::overwrite_existing);
             sqlite3_close(holder);
             ASSERT_FALSE(fs::exists(File("-wal")));
             LeaveSideFileOf(copy, "SELECT 1", kHeldNumberInLetters, "-wal", File("-wal"));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A case that fails stops alone: the next begins afresh.
        const auto& result = *::testing::UnitTest::GetInstance()->current_test_info()->result();
        const int failedBefore = result.total_part_count();
        LeftAfresh(c.leave);
        if (result.total_part_count() != failedBefore) {
            continue;
        }
        [&] {
            const fs::path side = File(fs::exists(File("-wal")) ? "-wal" : "-journal");
            ASSERT_TRUE(fs::exists(side));
            const auto before = RegistersAsTheyLie(real);
            ASSERT_GE(before.at("Contracts").size(), 13u);
            messages.messages.clear();

            const StoreResult stored = Store({}, "client of this store");
            ASSERT_EQ(stored.outcome, StoreOutcome::Stored) << stored.error;
            ASSERT_FALSE(fs::exists(File("-wal")));
            auto after = RegistersAsTheyLie(real);
            ASSERT_EQ(after.at("Contracts").size(), before.at("Contracts").size() + 1);
            EXPECT_EQ(after.at("Contracts").back()[5], "client of this store");
            after.at("Contracts").pop_back();
            EXPECT_EQ(after, before);
            {
                SqliteDatabase db;
                ASSERT_TRUE(db.Open(path, SqliteDatabase::OpenMode::ReadOnly));
                EXPECT_EQ(db.QueryValue("PRAGMA integrity_check").AsText(), "ok");
                for (const char* table : {"Contracts", "Letters"}) {
                    EXPECT_EQ(db.QueryValue(wxString("SELECT count(*) FROM (SELECT Number FROM ") +
                                            table +
                                            " NOT INDEXED GROUP BY Number HAVING count(*) > 1)")
                                  .AsLong(),
                              0)
                        << table;
                }
                EXPECT_EQ(db.QueryValue("SELECT count(*) FROM sqlite_master WHERE type = 'trigger'")
                              .AsLong(),
                          0);
            }
            ASSERT_EQ(messages.messages.size(), 1u);
            ExpectToldAndKept(messages.messages.front(), side, true);
            // A log holds committed writes: what it adds is in the played copy alone.
            if (side.string().ends_with("-wal")) {
                EXPECT_FALSE(messages.messages.front().Contains("holds every record it held"))
                    << messages.messages.front();
                EXPECT_TRUE(messages.messages.front().Contains("is in the copy only"))
                    << messages.messages.front();
            }
        }();
    }
}

// Another program, forked before it is told to write: at the first byte on `command` it begins a
// write to `file` (the file's lock taken at once, never waited for) and answers 'H' when it holds
// the write, 'B' when the file was held by another; holding it, it commits at the next byte.
class OtherWriter {
public:
    explicit OtherWriter(const fs::path& file)
    {
        AwaitRegistersChecks(); // no thread of this process holds a lock as it forks
        EXPECT_EQ(pipe(command), 0);
        EXPECT_EQ(pipe(answer), 0);
        child = std::make_unique<testing::LimitedChild>([this, file] {
            close(command[1]);
            close(answer[0]);
            char byte = 0;
            if (read(command[0], &byte, 1) != 1) {
                return 1;
            }
            sqlite3* db = nullptr;
            sqlite3_open(file.c_str(), &db);
            const bool holds =
                sqlite3_exec(db,
                             "BEGIN IMMEDIATE; INSERT INTO Contracts (Number, NumberS, f1) VALUES "
                             "(500, '500', 'client of the other program');",
                             nullptr, nullptr, nullptr) == SQLITE_OK;
            const char said = holds ? 'H' : 'B';
            (void)!write(answer[1], &said, 1);
            if (holds && read(command[0], &byte, 1) == 1) {
                sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
            }
            sqlite3_close(db);
            return 0;
        });
        close(command[0]);
        close(answer[1]);
    }
    ~OtherWriter()
    {
        close(command[1]); // the other program ends, its write rolled back if it holds one
        close(answer[0]);
        child->Wait();
    }
    OtherWriter(const OtherWriter&) = delete;
    OtherWriter& operator=(const OtherWriter&) = delete;

    // Tells it to go on.
    void Tell()
    {
        const char byte = 1;
        (void)!write(command[1], &byte, 1);
    }
    // Its answer to a write begun ('H' or 'B'); 0 when it gave none.
    char Answer()
    {
        char said = 0;
        return read(answer[0], &said, 1) == 1 ? said : 0;
    }

private:
    int command[2] = {-1, -1};
    int answer[2] = {-1, -1};
    std::unique_ptr<testing::LimitedChild> child;
};

// Another program's write under way is no write left behind: its journal is never judged,
// played or set aside. A store waits for the file as for any other program's write and goes in
// once that write has ended, with both records kept. The same when the other program begins its
// write while a journal this program left is being judged: the judgement holds the engine's own
// lock of the file, so that the other program waits for it (and the judged journal is played).
TEST_F(SideFilesTest, AnotherProgramsWriteUnderWayIsNeverJudgedAsLeftBehind)
{
    const fs::path real(path.utf8_string());
    for (const bool duringTheJudgement : {false, true}) {
        SCOPED_TRACE(duringTheJudgement ? "a write begun while a journal is judged"
                                        : "a write under way as the store begins");
        if (!LeftAfresh([] {})) {
            return;
        }
        const auto before = RowsAsTheyLie(real);
        if (duringTheJudgement) {
            KillDuring(kPastTheCache);
            ASSERT_TRUE(fs::exists(File("-journal")));
        }
        OtherWriter other(real);
        char answered = 0;
        if (duringTheJudgement) {
            std::once_flag once;
            SetJournalJudgingHookForTests([&](bool judged) {
                if (!judged) {
                    std::call_once(once, [&] {
                        other.Tell();
                        answered = other.Answer();
                    });
                }
            });
        } else {
            other.Tell();
            ASSERT_EQ(other.Answer(), 'H');
            ASSERT_TRUE(fs::exists(File("-journal")));
        }
        // While the store waits, the other program's journal is where it was; then it commits.
        bool journalKept = false;
        std::once_flag letGo;
        RunOnEachBusyRetry([&](const wxString&) {
            std::call_once(letGo, [&] {
                journalKept = fs::exists(File("-journal"));
                other.Tell();
            });
        });
        messages.messages.clear();
        const StoreResult stored = Store({}, "client of this store");
        RunOnEachBusyRetry({});
        SetJournalJudgingHookForTests({});

        ASSERT_EQ(stored.outcome, StoreOutcome::Stored) << stored.error;
        if (duringTheJudgement) {
            EXPECT_EQ(answered, 'B') << "the other program began a write during the judgement";
        } else {
            EXPECT_TRUE(journalKept);
        }
        SqliteDatabase db;
        ASSERT_TRUE(db.Open(path, SqliteDatabase::OpenMode::ReadOnly));
        EXPECT_EQ(db.QueryValue("PRAGMA integrity_check").AsText(), "ok");
        EXPECT_EQ(db.QueryValue("SELECT count(*) FROM Contracts WHERE f1 = 'unfinished'").AsLong(),
                  0);
        EXPECT_EQ(db.QueryValue("SELECT count(*) FROM Contracts WHERE f1 = 'client of this store'")
                      .AsLong(),
                  1);
        EXPECT_EQ(
            db.QueryValue("SELECT count(*) FROM Contracts WHERE f1 = 'client of the other program'")
                .AsLong(),
            duringTheJudgement ? 0 : 1);
        auto after = RowsAsTheyLie(real);
        after.resize(std::min(after.size(), before.size()));
        EXPECT_EQ(after, before);
        EXPECT_TRUE(messages.messages.empty()) << messages.messages.front();
        ExpectNothingBeside();
    }
}

// What the engine plays is the very journal that was judged: another put in its place after
// the judgement (here a copy's journal, whose play would take away the record stored after the
// copy was made) is never played, but set aside and told, and every committed record stays.
TEST_F(SideFilesTest, AJournalPutInThePlaceOfTheJudgedOneIsNeverPlayed)
{
    const fs::path real(path.utf8_string());
    const fs::path copy = home.Root() / "copy.mdb";
    ASSERT_EQ(Store({}, "client before the copy").outcome, StoreOutcome::Stored);
    fs::copy_file(real, copy);
    ASSERT_EQ(Store({}, "client after the copy").outcome, StoreOutcome::Stored);
    const fs::path copysJournal = home.Root() / "copys-journal";
    WriteKilledAsItCommits(copy, "DELETE FROM Contracts WHERE BookID = 3;", copysJournal);
    const auto before = RowsAsTheyLie(real);
    KillDuring(kPastTheCache);
    ASSERT_TRUE(fs::exists(File("-journal")));
    std::once_flag once;
    SetJournalJudgingHookForTests([&](bool judged) {
        if (judged) {
            std::call_once(once, [&] {
                fs::copy_file(copysJournal, home.Root() / "swapped");
                fs::rename(home.Root() / "swapped", File("-journal"));
            });
        }
    });
    messages.messages.clear();
    const StoreResult stored = Store({}, "client of this store");
    SetJournalJudgingHookForTests({});

    ASSERT_EQ(stored.outcome, StoreOutcome::Stored) << stored.error;
    auto after = RowsAsTheyLie(real);
    ASSERT_EQ(after.size(), before.size() + 1);
    EXPECT_EQ(after.back()[5], "client of this store");
    after.pop_back();
    EXPECT_EQ(after, before);
    SqliteDatabase db;
    ASSERT_TRUE(db.Open(path, SqliteDatabase::OpenMode::ReadOnly));
    EXPECT_EQ(db.QueryValue("PRAGMA integrity_check").AsText(), "ok");
    EXPECT_FALSE(fs::exists(File("-journal")));
    ASSERT_EQ(messages.messages.size(), 1u);
    ExpectToldAndKept(messages.messages.front(), File("-journal"), false);
}

// The same of the file's own log: another put in its place after the judgement (here a copy's
// log adding a record under a number a record holds) is never played, but set aside and told;
// the log judged is played, the store it holds kept.
TEST_F(SideFilesTest, ALogPutInThePlaceOfTheJudgedOneIsNeverPlayed)
{
    const fs::path real(path.utf8_string());
    const fs::path copy = home.Root() / "copy.mdb";
    ExecOnFile(real, "PRAGMA journal_mode = WAL");
    ASSERT_EQ(Store({}, "client marked").outcome, StoreOutcome::Stored);
    fs::copy_file(real, copy);
    const fs::path copysLog = home.Root() / "copys-log";
    LeaveSideFileOf(copy, "SELECT 1",
                    "INSERT INTO Contracts (Number, NumberS, f1) VALUES (5, '5', 'the copy''s')",
                    "-wal", copysLog);
    KeepTheLogOfAStore("client logged");
    std::once_flag once;
    SetJournalJudgingHookForTests([&](bool judged) {
        if (judged) {
            std::call_once(once, [&] {
                fs::copy_file(copysLog, home.Root() / "swapped");
                fs::rename(home.Root() / "swapped", File("-wal"));
            });
        }
    });
    messages.messages.clear();
    const StoreResult stored = Store({}, "client after");
    SetJournalJudgingHookForTests({});

    ASSERT_EQ(stored.outcome, StoreOutcome::Stored) << stored.error;
    SqliteDatabase db;
    ASSERT_TRUE(db.Open(path, SqliteDatabase::OpenMode::ReadOnly));
    EXPECT_EQ(db.QueryValue("PRAGMA integrity_check").AsText(), "ok");
    for (const auto& [client, count] : {std::pair{"client logged", 1}, {"client after", 1},
                                        {"the copy's", 0}}) {
        EXPECT_EQ(db.QueryValue("SELECT count(*) FROM Contracts WHERE f1 = ?", {client}).AsLong(),
                  count)
            << client;
    }
    EXPECT_EQ(db.QueryValue("SELECT count(*) FROM (SELECT Number FROM Contracts NOT INDEXED "
                            "GROUP BY Number HAVING count(*) > 1)")
                  .AsLong(),
              0);
    ASSERT_EQ(messages.messages.size(), 1u);
    ExpectToldAndKept(messages.messages.front(), File("-wal"), false);
}

} // namespace
} // namespace varek
