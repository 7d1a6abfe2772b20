// Journals and logs put beside the registers file by copies, backups and other programs, met by
// a store through the card's OK: every record the program committed stays, nothing another
// program wrote is played in without a word.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <signal.h>
#include <sqlite3.h>

#include <gtest/gtest.h>

#include "tests/support/limited_process.h"

#include "platform/database.h"
#include "platform/messages.h"
#include "registers/register_records.h"
#include "registers/register_store.h"
#include "registers/register_table_reader.h"
#include "registers/registers_file.h"

namespace varek {
namespace {

namespace fs = std::filesystem;

constexpr const char* kRegister = "Letters";

class SideFileAttacks : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* was = std::getenv("XDG_DATA_HOME");
        if (was != nullptr) {
            savedDataHome = was;
        }
        hadDataHome = was != nullptr;
        char name[] = "/tmp/varek-side-attacks-XXXXXX";
        ASSERT_NE(::mkdtemp(name), nullptr);
        root = name;
        fs::create_directories(root / "registers");
        UseRecords("records");
        file = (root / "registers" / kRegistersFileName).string();
        SqliteDatabase db;
        ASSERT_TRUE(
            OpenRegistersFileAt(db, wxString::FromUTF8(file), SqliteDatabase::OpenMode::Create));
        ASSERT_TRUE(CreateRegisterTable(db, kRegister));
    }
    void TearDown() override
    {
        if (hadDataHome) {
            ::setenv("XDG_DATA_HOME", savedDataHome.c_str(), 1);
        } else {
            ::unsetenv("XDG_DATA_HOME");
        }
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    // The program's record of its writes kept in the folder `name` under the test's root from
    // here on.
    void UseRecords(const std::string& name)
    {
        ::setenv("XDG_DATA_HOME", (root / name).c_str(), 1);
    }

    // A store through the card's OK of a record whose first card field is `field`;
    // `duringWrite` runs inside the write, as its page is made.
    StoreResult Store(const std::string& at, const std::string& field,
                      const std::function<void()>& duringWrite = {})
    {
        RegisterEntry entry;
        entry.cardFields = {wxString::FromUTF8(field)};
        return StoreInRegisterTable(
            wxString::FromUTF8(at), kRegister, entry,
            [](SqliteDatabase&, const wxString&, std::int64_t, const RegisterCardAccept& accept) {
                return accept().empty();
            },
            [&](std::int64_t, const wxString&) {
                if (duringWrite) {
                    duringWrite();
                }
                return wxString("page");
            });
    }

    // Runs `sql` on the registers file as another program would.
    void RawSql(const char* sql)
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }

    std::vector<std::string> Fields(const std::string& at)
    {
        SqliteDatabase db;
        EXPECT_TRUE(db.OpenAsItLies(wxString::FromUTF8(at)));
        std::vector<std::string> fields;
        db.ForEachRow("SELECT f1 FROM \"" + wxString(kRegister) + "\" ORDER BY Number", {},
                      [&](const std::vector<DbValue>& row) {
                          fields.push_back(row[0].AsText().utf8_string());
                      });
        return fields;
    }

    fs::path root;
    std::string file;
    std::string savedDataHome;
    bool hadDataHome = false;
};

// The journal of a store the file took, kept through a hard link a snapshot tool made while
// the store was under way, is put back beside the file after the store committed.
TEST_F(SideFileAttacks, JournalOfACommittedStoreKeptByAHardLinkIsSetAsideAndTold)
{
    // The program's record of its writes as it is when the journal is found: as the program
    // left it, lost (another account's, a home folder made afresh), or put back from a backup
    // taken before the store.
    for (const std::string record : {"kept", "gone", "put back"}) {
        SCOPED_TRACE(record);
        TearDown();
        SetUp();
        ASSERT_EQ(Store(file, "first").outcome, StoreOutcome::Stored);
        fs::copy(root / "records", root / "records-before", fs::copy_options::recursive);
        const std::string kept = (root / "kept-journal").string();
        ASSERT_EQ(Store(file, "second",
                        [&] { ASSERT_EQ(::link((file + "-journal").c_str(), kept.c_str()), 0); })
                      .outcome,
                  StoreOutcome::Stored);
        ASSERT_FALSE(fs::exists(file + "-journal"));
        fs::rename(kept, file + "-journal");
        if (record == "gone") {
            UseRecords("records-elsewhere");
        } else if (record == "put back") {
            fs::remove_all(root / "records");
            fs::rename(root / "records-before", root / "records");
        }

        RecordingMessageSink sink;
        const StoreResult third = Store(file, "third");
        EXPECT_EQ(third.outcome, StoreOutcome::Stored) << third.error.utf8_string();
        EXPECT_EQ(Fields(file), (std::vector<std::string>{"first", "second", "third"}));
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_TRUE(sink.messages[0].Contains(wxString::FromUTF8(file) + "-journal.set-aside"))
            << sink.messages[0].utf8_string();
        EXPECT_TRUE(fs::exists(file + "-journal.set-aside"));
        EXPECT_FALSE(fs::exists(file + "-journal"));
        // The copy with the journal played in is the file as it was before the store it undoes.
        EXPECT_EQ(Fields(file + ".played-copy"), (std::vector<std::string>{"first"}));
    }
}

// The engine's deletion of a journal, which is the commit of the write it belongs to, kills the
// process instead: the write is whole in the file and its journal hot beside it.
int KillAtCommit(sqlite3_vfs*, const char* name, int)
{
    if (std::string_view(name).ends_with("-journal")) {
        std::raise(SIGKILL);
    }
    return SQLITE_OK;
}

// A write of the program's own killed as it commits, whatever it changed: the next store plays
// its journal back without a word, and the file holds none of that write.
TEST_F(SideFileAttacks, OwnWriteKilledAtItsCommitIsPlayedWithoutAWord)
{
    for (const std::string write : {"store", "edit", "delete"}) {
        SCOPED_TRACE(write);
        TearDown();
        SetUp();
        ASSERT_EQ(Store(file, "first").outcome, StoreOutcome::Stored);
        ASSERT_EQ(Store(file, "second").outcome, StoreOutcome::Stored);
        const testing::ProcessEnd killed = testing::RunLimited([&] {
            SqliteDatabase db;
            if (!OpenRegistersFileAt(db, wxString::FromUTF8(file),
                                     SqliteDatabase::OpenMode::ReadWrite)) {
                return 3;
            }
            sqlite3_vfs_find("unix")->xDelete = KillAtCommit;
            if (write == "store") {
                Store(file, "third");
            } else if (write == "edit") {
                RecordEdit edit;
                edit.texts = {{"f1", "edited"}};
                EditRegisterRecord(db, kRegister, 1, edit);
            } else {
                DeleteRegisterRecord(db, kRegister, 1);
            }
            return 4;
        });
        ASSERT_TRUE(killed.Signalled(SIGKILL)) << killed.Describe();
        ASSERT_TRUE(fs::exists(file + "-journal"));
        RecordingMessageSink sink;
        const StoreResult next = Store(file, "next");
        EXPECT_EQ(next.outcome, StoreOutcome::Stored) << next.error.utf8_string();
        EXPECT_EQ(Fields(file), (std::vector<std::string>{"first", "second", "next"}));
        EXPECT_TRUE(sink.messages.empty())
            << (sink.messages.empty() ? "" : sink.messages[0].utf8_string());
    }
}

// A registers file in log mode, a program holding it open killed after its stores committed
// into the log: the next store plays them all into the file without a word, whatever they were.
TEST_F(SideFileAttacks, OwnLogAfterACrashIsPlayedWithoutAWord)
{
    for (const std::string write : {"one store", "two stores", "edit"}) {
        SCOPED_TRACE(write);
        TearDown();
        SetUp();
        RawSql("PRAGMA journal_mode = WAL"); // as another program may leave the file
        ASSERT_EQ(Store(file, "first").outcome, StoreOutcome::Stored);
        const testing::ProcessEnd killed = testing::RunLimited([&] {
            SqliteDatabase db;
            if (!OpenRegistersFileAt(db, wxString::FromUTF8(file),
                                     SqliteDatabase::OpenMode::ReadWrite)) {
                return 3;
            }
            db.QueryValue("SELECT count(*) FROM sqlite_master");
            if (Store(file, "second").outcome != StoreOutcome::Stored) {
                return 5;
            }
            if (write == "two stores") {
                Store(file, "third");
            } else if (write == "edit") {
                RecordEdit edit;
                edit.texts = {{"f1", "edited"}};
                EditRegisterRecord(db, kRegister, 1, edit);
            }
            std::raise(SIGKILL);
            return 4;
        });
        ASSERT_TRUE(killed.Signalled(SIGKILL)) << killed.Describe();
        ASSERT_TRUE(fs::exists(file + "-wal"));
        RecordingMessageSink sink;
        const StoreResult next = Store(file, "next");
        EXPECT_EQ(next.outcome, StoreOutcome::Stored) << next.error.utf8_string();
        const std::vector<std::string> expected =
            write == "one store"    ? std::vector<std::string>{"first", "second", "next"}
            : write == "two stores" ? std::vector<std::string>{"first", "second", "third", "next"}
                                    : std::vector<std::string>{"edited", "second", "next"};
        EXPECT_EQ(Fields(file), expected);
        EXPECT_TRUE(sink.messages.empty())
            << (sink.messages.empty() ? "" : sink.messages[0].utf8_string());
    }
}

// Where the program's record of its writes cannot be kept (its folder cannot be made), a store
// killed half-way through its pages leaves a file only its journal makes whole again: that
// journal is played, and the next store keeps every record stored before.
TEST_F(SideFileAttacks, WithoutARecordAFileBrokenHalfWayIsMadeWholeByItsJournal)
{
    std::ofstream(root / "a-file").put('x');
    UseRecords("a-file/data");
    ASSERT_EQ(Store(file, "first").outcome, StoreOutcome::Stored);
    ASSERT_EQ(Store(file, "second").outcome, StoreOutcome::Stored);
    const testing::ProcessEnd killed = testing::RunLimited([&] {
        SqliteDatabase db;
        if (!OpenRegistersFileAt(db, wxString::FromUTF8(file),
                                 SqliteDatabase::OpenMode::ReadWrite)) {
            return 3;
        }
        db.Execute("PRAGMA cache_size = 2"); // the changed pages reach the file
        db.BeginTransaction(SqliteDatabase::TransactionKind::Immediate);
        for (int i = 0; i < 40; ++i) {
            db.Execute("INSERT INTO Letters (Number, NumberS, Body) VALUES (?, 'x', "
                       "hex(randomblob(2000)))",
                       {100 + i});
        }
        std::raise(SIGKILL);
        return 4;
    });
    ASSERT_TRUE(killed.Signalled(SIGKILL)) << killed.Describe();
    ASSERT_TRUE(fs::exists(file + "-journal"));
    RecordingMessageSink sink;
    const StoreResult next = Store(file, "next");
    EXPECT_EQ(next.outcome, StoreOutcome::Stored) << next.error.utf8_string();
    EXPECT_EQ(Fields(file), (std::vector<std::string>{"first", "second", "next"}));
    SqliteDatabase db;
    ASSERT_TRUE(db.OpenAsItLies(wxString::FromUTF8(file)));
    EXPECT_EQ(db.QueryValue("PRAGMA integrity_check").AsText(), "ok");
}

// The kept journal of a committed store is found by a program that only reads the registers (its
// list of a register) and ends before it stores anything: the next store, in another run of the
// program, tells what was set aside.
TEST_F(SideFileAttacks, WhatAReadingRunSetAsideIsToldByTheNextStore)
{
    ASSERT_EQ(Store(file, "first").outcome, StoreOutcome::Stored);
    const std::string kept = (root / "kept-journal").string();
    ASSERT_EQ(Store(file, "second",
                    [&] { ASSERT_EQ(::link((file + "-journal").c_str(), kept.c_str()), 0); })
                  .outcome,
              StoreOutcome::Stored);
    fs::rename(kept, file + "-journal");
    const testing::ProcessEnd reader = testing::RunLimited([&] {
        SqliteDatabase db;
        return OpenRegistersFileAt(db, wxString::FromUTF8(file), SqliteDatabase::OpenMode::ReadOnly)
                   ? 0
                   : 3;
    });
    ASSERT_TRUE(reader.Succeeded()) << reader.Describe();
    ASSERT_TRUE(fs::exists(file + "-journal.set-aside"));

    RecordingMessageSink sink;
    ASSERT_EQ(Store(file, "third").outcome, StoreOutcome::Stored);
    EXPECT_EQ(Fields(file), (std::vector<std::string>{"first", "second", "third"}));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_TRUE(sink.messages[0].Contains(wxString::FromUTF8(file) + "-journal.set-aside"))
        << sink.messages[0].utf8_string();
    // Told once.
    sink.messages.clear();
    ASSERT_EQ(Store(file, "fourth").outcome, StoreOutcome::Stored);
    EXPECT_TRUE(sink.messages.empty());
}

// What a judge killed as it copied the file leaves beside it, a copy of one name or another
// taken, never keeps the next store from playing the program's own journal and storing.
TEST_F(SideFileAttacks, LeftoversOfAKilledJudgeNeverRefuseAStore)
{
    for (const char* left : {".played-copy-as-it-lay", ".played-copy-journal"}) {
        SCOPED_TRACE(left);
        TearDown();
        SetUp();
        ASSERT_EQ(Store(file, "first").outcome, StoreOutcome::Stored);
        const testing::ProcessEnd killed = testing::RunLimited([&] {
            sqlite3_vfs_find("unix")->xDelete = KillAtCommit;
            Store(file, "second");
            return 4;
        });
        ASSERT_TRUE(killed.Signalled(SIGKILL)) << killed.Describe();
        std::ofstream(file + left).put('x');
        RecordingMessageSink sink;
        const StoreResult next = Store(file, "next");
        EXPECT_EQ(next.outcome, StoreOutcome::Stored) << next.error.utf8_string();
        EXPECT_EQ(Fields(file), (std::vector<std::string>{"first", "next"}));
        EXPECT_TRUE(sink.messages.empty());
    }
}

} // namespace
} // namespace varek
