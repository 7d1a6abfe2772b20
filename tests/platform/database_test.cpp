// Tests of the database layer: rows, files, recordsets, bound values and quoted names.
#include "platform/database.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include <gtest/gtest.h>

#include "tests/support/limited_process.h"

namespace fs = std::filesystem;
using varek::DbValue;
using varek::FieldInfo;
using varek::FieldType;
using varek::SqliteDatabase;

namespace {

class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("varek_db_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = wxString::FromUTF8((dir / "tables.mdb").string());
    }
    void TearDown() override { fs::remove_all(dir); }

    // A user table as the database manager makes it: "uuid" auto-increment, then texts.
    void MakeUserTable(SqliteDatabase& db, const wxString& name)
    {
        db.CreateTable(name, {{"uuid", FieldType::Long, 0, true},
                              {"id", FieldType::Text, 255, false},
                              {"Город", FieldType::Text, 100, false}});
    }

    // A store into "tables.mdb" (a table "t" of 2000 records, a table "pages" of long texts)
    // cut short by a kill: a record added, with a long text of its own, as a store writes one
    // record with what belongs to it. The journal is left hot beside the file, which already
    // holds pages of the unfinished write.
    void LeaveAWriteCutShort()
    {
        fs::remove(dir / "tables.mdb");
        {
            SqliteDatabase db;
            ASSERT_TRUE(db.Open(path, SqliteDatabase::OpenMode::Create));
            MakeUserTable(db, "t");
            db.CreateTable(
                "pages", {{"uuid", FieldType::Long, 0, true}, {"body", FieldType::Memo, 0, false}});
            varek::Transaction tx(db);
            for (int i = 0; i < 2000; ++i) {
                db.Execute("INSERT INTO t (id) VALUES (?)", {wxString('k', 200)});
            }
            tx.Commit();
        }
        const varek::testing::ProcessEnd end = varek::testing::RunLimited([this] {
            SqliteDatabase db;
            if (db.Open(path)) {
                db.Execute("PRAGMA cache_size = 2"); // the changed pages spill into the file
                db.Execute("BEGIN");
                db.Execute("INSERT INTO t (id) VALUES ('torn')");
                db.Execute("INSERT INTO pages (body) VALUES (hex(randomblob(200000)))");
                std::raise(SIGKILL);
            }
            return 3;
        });
        ASSERT_TRUE(end.Signalled(SIGKILL)) << end.Describe();
        ASSERT_TRUE(fs::exists(dir / "tables.mdb-journal"));
    }

    fs::path dir;
    wxString path;
};

// Rows handed over one by one, in the query's order, with their kinds of value; a failing
// query throws before any row.
TEST_F(DatabaseTest, ForEachRowHandsOverTheRowsInOrder)
{
    SqliteDatabase db;
    ASSERT_TRUE(db.Open(path, SqliteDatabase::OpenMode::Create));
    MakeUserTable(db, "Towns");
    db.Execute(
        "INSERT INTO Towns (id, \"Город\") VALUES ('b', 'Тверь'), ('a', NULL), ('c', 'Омск')");
    std::vector<std::vector<DbValue>> rows;
    db.ForEachRow("SELECT uuid, \"Город\", 2.5 FROM Towns WHERE id <> ? ORDER BY id", {"c"},
                  [&rows](const std::vector<DbValue>& row) { rows.push_back(row); });
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (std::vector<DbValue>{2, DbValue(), 2.5}));
    EXPECT_EQ(rows[1], (std::vector<DbValue>{1, wxString::FromUTF8("Тверь"), 2.5}));
    int calls = 0;
    EXPECT_THROW(db.ForEachRow("SELECT nothing FROM Towns", {},
                               [&calls](const std::vector<DbValue>&) { ++calls; }),
                 varek::DatabaseError);
    EXPECT_EQ(calls, 0);
}

TEST_F(DatabaseTest, AMissingFileIsNotCreatedAndAForeignFileDoesNotOpen)
{
    SqliteDatabase db;
    wxString error;
    EXPECT_FALSE(db.Open(path, SqliteDatabase::OpenMode::ReadWrite, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(db.Open(path, SqliteDatabase::OpenMode::ReadOnly));
    EXPECT_FALSE(fs::exists(dir / "tables.mdb"));

    std::ofstream(dir / "tables.mdb") << "Standard Jet DB, not SQLite at all";
    EXPECT_FALSE(db.Open(path, SqliteDatabase::OpenMode::ReadWrite, &error));
    EXPECT_FALSE(db.IsOpen());
    EXPECT_FALSE(db.Open("", SqliteDatabase::OpenMode::Create));
}

TEST_F(DatabaseTest, RecordsetAddsEditsDeletesAndNumbersAutomatically)
{
    SqliteDatabase db;
    ASSERT_TRUE(db.Open(path, SqliteDatabase::OpenMode::Create));
    MakeUserTable(db, "Клиенты");

    auto rs = db.OpenTable("клиенты"); // Cyrillic names match without regard to case
    ASSERT_TRUE(rs->IsEmpty());
    ASSERT_TRUE(rs->IsEOF());
    for (const char* name : {"Иванов", "Петров", "Сидоров"}) {
        rs->AddNew();
        rs->SetValue("ID", DbValue(name));
        rs->SetValue(2, DbValue("Москва"));
        rs->Update();
        EXPECT_EQ(rs->GetText("id"), wxString::FromUTF8(name));
    }
    EXPECT_EQ(rs->GetLong("UUID"), 3); // the new record is current, its id filled in
    EXPECT_EQ(rs->GetRecordCount(), 3);

    rs->MoveFirst();
    rs->Edit();
    rs->SetValue("город", DbValue("Тверь"));
    rs->Update();
    rs->MoveNext();
    rs->Delete();

    auto check = db.OpenRecordset("SELECT * FROM [Клиенты] ORDER BY uuid");
    ASSERT_EQ(check->GetRecordCount(), 2);
    check->MoveFirst();
    EXPECT_EQ(check->GetText(2), wxString::FromUTF8("Тверь"));
    check->MoveLast();
    EXPECT_EQ(check->GetLong(0), 3);
    EXPECT_EQ(check->GetFieldName(2), wxString::FromUTF8("Город"));
    check->MoveNext();
    EXPECT_TRUE(check->IsEOF());
    EXPECT_THROW(check->GetValue(0), varek::DatabaseError);
    EXPECT_THROW(check->AddNew(), varek::DatabaseError); // a query recordset is read-only

    // Ids are never reused after a deletion, as with Jet's auto-increment.
    rs->AddNew();
    rs->SetValue("id", DbValue("Новый"));
    rs->Update();
    EXPECT_EQ(rs->GetLong(0), 4);
}

TEST_F(DatabaseTest, HostileValuesAreBoundAndHostileNamesQuoted)
{
    SqliteDatabase db;
    ASSERT_TRUE(db.Open(path, SqliteDatabase::OpenMode::Create));
    const wxString hostileTables[] = {"x", "a\"b", "x]; DROP TABLE x;--", "Robert'); DROP"};
    for (const wxString& name : hostileTables) {
        MakeUserTable(db, name);
    }
    const wxString value = "Robert'); DROP TABLE x;--\"";
    for (const wxString& name : hostileTables) {
        auto rs = db.OpenTable(name);
        rs->AddNew();
        rs->SetValue("id", value);
        rs->Update();
        db.Execute("INSERT INTO " + varek::QuoteIdentifier(name) + " (id) VALUES (?)", {value});
        auto found = db.OpenTable(name, "id = ?", {value});
        EXPECT_EQ(found->GetRecordCount(), 2) << name;
        EXPECT_EQ(
            db.QueryValue("SELECT count(*) FROM " + varek::QuoteIdentifier(name) + " WHERE id = ?",
                          {value})
                .AsLong(),
            2);
    }
    EXPECT_EQ(db.GetTableNames().size(), std::size(hostileTables));
    EXPECT_EQ(varek::QuoteIdentifier("a\"b"), "\"a\"\"b\"");

    // A second statement smuggled into one call is refused, not run.
    EXPECT_THROW(db.Execute("SELECT 1; DROP TABLE x"), varek::DatabaseError);
    EXPECT_TRUE(db.TableExists("x"));
    EXPECT_THROW(db.Execute("SELECT ?", {}), varek::DatabaseError); // parameter count checked
    EXPECT_THROW(db.OpenTable("no such table"), varek::DatabaseError);
    EXPECT_THROW(db.CreateTable("X", {{"id"}}), varek::DatabaseError); // exists, any case
    EXPECT_THROW(db.CreateTable("y", {{"rowid"}}), varek::DatabaseError);

    // A NUL ends the statement where the engine reads it: a name holding one would drop the
    // rest of the statement (here its condition), so the statement is refused whole.
    const wxString nul = wxString("x") + wxUniChar(0) + "\" WHERE 0 = 1 --";
    try {
        db.Execute("DELETE FROM " + varek::QuoteIdentifier(nul));
        ADD_FAILURE() << "a statement holding a NUL ran";
    } catch (const varek::DatabaseError& e) {
        EXPECT_TRUE(e.Description().Contains("NUL")) << e.Description();
    }
    EXPECT_EQ(db.QueryValue("SELECT count(*) FROM x").AsLong(), 2);
    // A text holding a NUL is refused by the recordset, with the field and the reason; bound
    // values keep it whole.
    auto rs = db.OpenTable("x");
    rs->AddNew();
    rs->SetValue("id", nul);
    try {
        rs->Update();
        ADD_FAILURE() << "a text holding a NUL was stored";
    } catch (const varek::DatabaseError& e) {
        EXPECT_EQ(e.Description(), SqliteDatabase::NulInTextMessage("id"));
    }
    db.Execute("INSERT INTO x (id) VALUES (?)", {nul});
    EXPECT_EQ(db.QueryValue("SELECT id FROM x WHERE id = ?", {nul}).AsText(), nul);
}

TEST_F(DatabaseTest, SchemaReportsTypesAndChangesFieldsAndTables)
{
    SqliteDatabase db;
    ASSERT_TRUE(db.Open(path, SqliteDatabase::OpenMode::Create));
    db.CreateTable("Reg", {{"BookID", FieldType::Long, 0, true},
                           {"Number", FieldType::Long, 0, false},
                           {"NumberS", FieldType::Text, 10, false},
                           {"Date", FieldType::Date, 0, false},
                           {"Body", FieldType::Memo, 0, false},
                           {"Pic", FieldType::LongBinary, 0, false}});
    const auto fields = db.GetFields("reg");
    ASSERT_EQ(fields.size(), 6u);
    struct Case {
        FieldType type;
        int size;
        bool autoIncrement;
    } expected[] = {{FieldType::Long, 0, true},   {FieldType::Long, 0, false},
                    {FieldType::Text, 10, false}, {FieldType::Date, 0, false},
                    {FieldType::Memo, 0, false},  {FieldType::LongBinary, 0, false}};
    for (size_t i = 0; i < fields.size(); ++i) {
        EXPECT_EQ(fields[i].type, expected[i].type) << i;
        EXPECT_EQ(fields[i].size, expected[i].size) << i;
        EXPECT_EQ(fields[i].autoIncrement, expected[i].autoIncrement) << i;
    }
    EXPECT_EQ(db.FindField("REG", "numbers"), wxString("NumberS"));
    EXPECT_FALSE(db.FindField("REG", "f1"));

    db.AddField("Reg", {"f1", FieldType::Text, 255, false});
    db.RenameField("Reg", "F1", "Поле");
    EXPECT_TRUE(db.FindField("Reg", "поле"));
    db.DeleteField("Reg", "ПОЛЕ");
    EXPECT_FALSE(db.FindField("Reg", "поле"));
    db.RenameTable("reg", "REG");
    EXPECT_EQ(db.GetTableNames(), std::vector<wxString>{"REG"});
    db.RenameTable("REG", "Leases");
    EXPECT_FALSE(db.TableExists("REG"));
    db.DeleteTable("leases");
    EXPECT_TRUE(db.GetTableNames().empty());
}

TEST_F(DatabaseTest, ATextFieldKeepsItsSizeThroughRenamesAndForEveryWriter)
{
    SqliteDatabase db;
    ASSERT_TRUE(db.Open(path, SqliteDatabase::OpenMode::Create));
    db.CreateTable("Order", {{"uuid", FieldType::Long, 0, true}, {"Code", FieldType::Text, 5}});
    db.AddField("order", {"Город", FieldType::Text, 3});
    db.RenameField("Order", "code", "Select");

    struct Case {
        const char* field;
        const char* value;
        bool fits;
    } cases[] = {{"Select", "abcde", true},
                 {"Select", "abcdef", false},
                 {"город", "Тверь", false},
                 {"город", "Уфа", true},
                 {"Select", "ЯЯЯЯЯ", true}}; // characters are counted, not bytes
    for (const Case& c : cases) {
        auto rs = db.OpenTable("ORDER");
        rs->AddNew();
        rs->SetValue(c.field, DbValue(c.value));
        if (c.fits) {
            EXPECT_NO_THROW(rs->Update()) << c.value;
        } else {
            try {
                rs->Update();
                ADD_FAILURE() << c.value << " was stored";
            } catch (const varek::DatabaseError& e) {
                EXPECT_TRUE(e.Description().Contains("too small")) << e.Description();
            }
        }
        // A writer going round the recordset is refused by the file.
        const wxString field = *db.FindField("Order", wxString::FromUTF8(c.field));
        if (c.fits) {
            EXPECT_NO_THROW(db.Execute("INSERT INTO \"Order\" (" + varek::QuoteIdentifier(field) +
                                           ") VALUES (?)",
                                       {DbValue(c.value)}));
        } else {
            EXPECT_THROW(db.Execute("INSERT INTO \"Order\" (" + varek::QuoteIdentifier(field) +
                                        ") VALUES (?)",
                                    {DbValue(c.value)}),
                         varek::DatabaseError)
                << c.value;
        }
    }
    EXPECT_EQ(db.QueryValue("SELECT count(*) FROM \"Order\"").AsLong(), 6);
    db.DeleteField("Order", "select"); // its own size check goes with it
    EXPECT_EQ(db.GetFields("Order").size(), 2u);
}

TEST_F(DatabaseTest, ReadAgainReadsWhatAnotherConnectionWroteAndListsSortWithoutCase)
{
    SqliteDatabase db;
    ASSERT_TRUE(db.Open(path, SqliteDatabase::OpenMode::Create));
    MakeUserTable(db, "x\"y");
    auto rs =
        db.OpenTable("X\"Y", {}, {}, "id COLLATE " + wxString(SqliteDatabase::kNoCaseCollation));
    EXPECT_TRUE(rs->IsEmpty());

    SqliteDatabase other;
    ASSERT_TRUE(other.Open(path));
    for (const char* name : {"бета", "Альфа", "alpha", "Вега", "Beta"}) {
        other.Execute("INSERT INTO \"x\"\"y\" (id) VALUES (?)", {DbValue(name)});
    }
    rs->MoveLast();
    rs->ReadAgain();
    ASSERT_EQ(rs->GetRecordCount(), 5);
    EXPECT_EQ(rs->GetPosition(), 0);
    std::vector<wxString> order;
    for (; !rs->IsEOF(); rs->MoveNext()) {
        order.push_back(rs->GetText("id"));
    }
    const std::vector<wxString> expected = {"alpha", "Beta", wxString::FromUTF8("Альфа"),
                                            wxString::FromUTF8("бета"), wxString::FromUTF8("Вега")};
    EXPECT_EQ(order, expected);
    // No statement stays open: another connection can drop the table at once.
    other.DeleteTable("x\"y");
    EXPECT_THROW(rs->ReadAgain(), varek::DatabaseError);
}

TEST_F(DatabaseTest, TransactionRollsBackUnlessCommittedAndReadOnlyRefusesWrites)
{
    {
        SqliteDatabase db;
        ASSERT_TRUE(db.Open(path, SqliteDatabase::OpenMode::Create));
        MakeUserTable(db, "t");
        {
            varek::Transaction tx(db, SqliteDatabase::TransactionKind::Immediate);
            db.Execute("INSERT INTO t (id) VALUES (?)", {"lost"});
        }
        {
            varek::Transaction tx(db);
            db.Execute("INSERT INTO t (id) VALUES (?)", {"kept"});
            tx.Commit();
        }
        EXPECT_EQ(db.QueryValue("SELECT group_concat(id) FROM t").AsText(), "kept");
    }
    SqliteDatabase ro;
    ASSERT_TRUE(ro.Open(path, SqliteDatabase::OpenMode::ReadOnly));
    EXPECT_THROW(ro.Execute("DELETE FROM t"), varek::DatabaseError);
    EXPECT_EQ(ro.QueryValue("SELECT count(*) FROM t").AsLong(), 1);
}

// A program killed in the middle of a store leaves its rollback journal beside the file, and
// the file itself may already hold pages of the unfinished write. Every open, read-only ones
// included, must read the last committed state (a read-only connection alone cannot play the
// journal back and fails every read with "attempt to write a readonly database").
TEST_F(DatabaseTest, AWriteCutShortByAKillIsRolledBackByEveryOpen)
{
    for (const auto mode :
         {SqliteDatabase::OpenMode::ReadOnly, SqliteDatabase::OpenMode::ReadWrite}) {
        SCOPED_TRACE(mode == SqliteDatabase::OpenMode::ReadOnly ? "read-only" : "read-write");
        LeaveAWriteCutShort();
        if (HasFatalFailure()) {
            return;
        }
        SqliteDatabase db;
        wxString error;
        ASSERT_TRUE(db.Open(path, mode, &error)) << error;
        EXPECT_EQ(db.QueryValue("SELECT count(*) FROM t WHERE id = 'torn'").AsLong(), 0);
        EXPECT_EQ(db.QueryValue("SELECT count(*) FROM t").AsLong(), 2000);
        EXPECT_EQ(db.QueryValue("PRAGMA integrity_check").AsText(), "ok");
        EXPECT_FALSE(fs::exists(dir / "tables.mdb-journal"));
        EXPECT_TRUE(db.RecoveryNote().empty());
    }
}

// The same file in a folder the reader cannot write (a read-only share): the journal cannot be
// played back there, so a copy is, and the reader reads the last committed state, is told that
// the last change may be missing, and leaves the file and its journal as they were. The reader
// runs in a child process without the rights of an administrator, to whom no folder is
// read-only.
TEST_F(DatabaseTest, AReaderWhoCannotWriteBesideACutShortWriteReadsTheStateBeforeIt)
{
    LeaveAWriteCutShort();
    if (HasFatalFailure()) {
        return;
    }
    const auto journalBytes = fs::file_size(dir / "tables.mdb-journal");
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                             fs::perms::group_exec | fs::perms::others_read |
                             fs::perms::others_exec);
    const varek::testing::ProcessEnd end = varek::testing::RunLimited([this] {
        if (::getuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            return 10;
        }
        SqliteDatabase db;
        wxString error;
        int code = 0;
        if (!db.Open(path, SqliteDatabase::OpenMode::ReadOnly, &error, &code)) {
            std::fprintf(stderr, "open failed (%d): %s\n", code, error.utf8_string().c_str());
            return 11;
        }
        const bool right =
            db.IsReadOnly() && db.QueryValue("SELECT count(*) FROM t").AsLong() == 2000 &&
            db.QueryValue("SELECT count(*) FROM t WHERE id = 'torn'").AsLong() == 0 &&
            db.QueryValue("PRAGMA integrity_check").AsText() == "ok";
        const bool told = db.RecoveryNote().Find(path) != wxNOT_FOUND &&
                          db.RecoveryNote().Find("may be missing") != wxNOT_FOUND;
        db.Close();
        return !right ? 12 : !told ? 13 : 0;
    });
    fs::permissions(dir, fs::perms::owner_all);
    ASSERT_TRUE(end.Exited()) << end.Describe();
    EXPECT_EQ(end.Code(), 0) << end.Describe();
    ASSERT_TRUE(fs::exists(dir / "tables.mdb-journal"));
    EXPECT_EQ(fs::file_size(dir / "tables.mdb-journal"), journalBytes);
}

// A pipe, a device or a folder in place of the file or of its journal is refused at once with
// the reason, in every mode: the engine would wait on a pipe for a writer that never comes.
TEST_F(DatabaseTest, WhatIsNoRegularFileIsRefusedBeforeItIsOpened)
{
    {
        SqliteDatabase db;
        ASSERT_TRUE(db.Open(path, SqliteDatabase::OpenMode::Create));
        MakeUserTable(db, "t");
    }
    const fs::path journal = dir / "tables.mdb-journal";
    const fs::path pipe = dir / "pipe.mdb";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    fs::create_directory(dir / "folder.mdb");
    fs::create_symlink("/dev/zero", dir / "zero.mdb");
    // Should an open wait on a pipe, writers that come and go let it go on (and fail).
    std::atomic<bool> finished = false;
    std::thread rescuer([&] {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        while (!finished) {
            for (const fs::path& fifo : {pipe, journal}) {
                const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    ::close(fd);
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    struct Case {
        fs::path file;
        bool journalIsAPipe;
    };
    for (const Case& c : {Case{pipe, false}, Case{dir / "folder.mdb", false},
                          Case{dir / "zero.mdb", false}, Case{dir / "tables.mdb", true}}) {
        if (c.journalIsAPipe) {
            ASSERT_EQ(::mkfifo(journal.c_str(), 0600), 0);
        }
        for (const auto mode :
             {SqliteDatabase::OpenMode::ReadOnly, SqliteDatabase::OpenMode::ReadWrite,
              SqliteDatabase::OpenMode::Create}) {
            SCOPED_TRACE(c.file.string() + " mode " + std::to_string(static_cast<int>(mode)));
            SqliteDatabase db;
            wxString error;
            int code = 0;
            EXPECT_FALSE(db.Open(wxString::FromUTF8(c.file.string()), mode, &error, &code));
            EXPECT_NE(error.Find(wxString::FromUTF8(c.file.string())), wxNOT_FOUND) << error;
            EXPECT_NE(error.Find("not a regular file"), wxNOT_FOUND) << error;
            EXPECT_EQ(varek::TroubleOf(code), varek::DbTrouble::NotAFile);
        }
    }
    finished = true;
    rescuer.join();
    fs::remove(journal);
    SqliteDatabase db;
    EXPECT_TRUE(db.Open(path, SqliteDatabase::OpenMode::ReadOnly));
}

// A file written by another program may hold bytes that are no UTF-8: each such piece reads as
// U+FFFD, the rest of the value and every other record as written, and the value written back
// as it was read is UTF-8 again. The row is written by hand, as that program would.
TEST_F(DatabaseTest, BytesThatAreNoUtf8ReadAsReplacementsAndNothingElseIsLost)
{
    SqliteDatabase db;
    ASSERT_TRUE(db.Open(path, SqliteDatabase::OpenMode::Create));
    MakeUserTable(db, "t");
    // "Acme " FF " & " C0 AF " Co" E2 82 ", " D0 9C "осква", then a record after it.
    db.Execute("INSERT INTO t (id, [Город]) VALUES "
               "(CAST(X'41636D6520FF202620C0AF20436FE2822C20D09CD0BED181D0BAD0B2D0B0' "
               "AS TEXT), 'first')");
    db.Execute("INSERT INTO t (id, [Город]) VALUES ('after', 'second')");
    const wxString R(wxUniChar(0xFFFD));
    const wxString read =
        "Acme " + R + " & " + R + R + " Co" + R + ", " + wxString::FromUTF8("Москва");
    auto rs = db.OpenTable("t", {}, {}, "uuid");
    ASSERT_EQ(rs->GetRecordCount(), 2);
    rs->MoveFirst();
    EXPECT_EQ(rs->GetText("id"), read);
    EXPECT_EQ(rs->GetText(2), "first");
    rs->Edit();
    rs->SetValue("id", DbValue(rs->GetText("id")));
    rs->Update();
    EXPECT_EQ(db.QueryValue("SELECT hex(CAST(id AS BLOB)) FROM t WHERE uuid = 1").AsText(),
              "41636D6520EFBFBD202620EFBFBDEFBFBD20436FEFBFBD2C20D09CD0BED181D0BAD0B2D0B0");
    rs->MoveNext();
    EXPECT_EQ(rs->GetText("id"), "after");
    EXPECT_EQ(db.QueryValue("SELECT id FROM t WHERE uuid = 1").AsText(), read);
}

// Every failed open is told with the file and its own cause, after the words the user knows.
TEST_F(DatabaseTest, AFileThatDoesNotOpenIsToldWithItsNameAndCause)
{
    fs::create_directory(dir / "folder.mdb");
    std::ofstream(dir / "text.mdb") << "not a database, only some words in a file";
    fs::create_directories(dir / "locked");
    std::ofstream(dir / "locked" / "t.mdb") << "";
    ::chmod((dir / "locked").c_str(), 0);
    struct Case {
        fs::path file;
        const char* cause;
    };
    std::vector<Case> cases = {{dir / "missing.mdb", "\" is missing."},
                               {dir / "folder.mdb", "\" is not a regular file"},
                               {dir / "text.mdb", "\" is damaged or is not a database file."}};
    if (::geteuid() != 0) { // a folder closed to its reader; root reads every folder
        cases.push_back({dir / "locked" / "t.mdb", "\" cannot be reached: Permission denied."});
    }
    for (const Case& c : cases) {
        const wxString file = wxString::FromUTF8(c.file.string());
        SCOPED_TRACE(c.file.string());
        SqliteDatabase db;
        wxString reason;
        int code = 0;
        ASSERT_FALSE(db.Open(file, SqliteDatabase::OpenMode::ReadOnly, &reason, &code));
        const wxString told = varek::CannotOpenDatabaseMessage(file, reason, code);
        EXPECT_TRUE(told.StartsWith("Can't open the database. The file \"" + file + "\"")) << told;
        EXPECT_TRUE(told.Contains(c.cause)) << told;
    }
    ::chmod((dir / "locked").c_str(), 0700);
}

TEST_F(DatabaseTest, AnImmediateTransactionKeepsOtherWritersOut)
{
    SqliteDatabase first;
    SqliteDatabase second;
    ASSERT_TRUE(first.Open(path, SqliteDatabase::OpenMode::Create));
    MakeUserTable(first, "t");
    ASSERT_TRUE(second.Open(path));
    second.SetBusyTimeout(0);
    first.BeginTransaction(SqliteDatabase::TransactionKind::Immediate);
    EXPECT_THROW(second.BeginTransaction(SqliteDatabase::TransactionKind::Immediate),
                 varek::DatabaseError);
    first.Commit();
    EXPECT_NO_THROW(second.BeginTransaction(SqliteDatabase::TransactionKind::Immediate));
    second.Rollback();
    // The default rollback journal, never WAL (registers may live in a network folder).
    EXPECT_EQ(first.QueryValue("PRAGMA journal_mode").AsText(), "delete");
}

TEST_F(DatabaseTest, TableExistsLooksForTheNameLessTrailingDigits)
{
    SqliteDatabase db;
    EXPECT_FALSE(varek::TableExistsLessTrailingDigits(nullptr, "Table"));
    EXPECT_FALSE(varek::TableExistsLessTrailingDigits(&db, "Table"));
    ASSERT_TRUE(db.Open(path, SqliteDatabase::OpenMode::Create));
    MakeUserTable(db, "Table");
    MakeUserTable(db, "1");
    struct Case {
        const char* name;
        bool exists;
    } cases[] = {{"Table", true}, {"Table12", true},  {"table3 ", true}, {"Tab", false},
                 {"123", true},   {"Table1x", false}, {"", false}};
    for (const Case& c : cases) {
        EXPECT_EQ(varek::TableExistsLessTrailingDigits(&db, c.name), c.exists) << c.name;
    }
}

TEST(DbValueTest, ConvertsLikeDaoVariantsWithoutTheLocale)
{
    struct Case {
        DbValue value;
        std::int64_t asLong;
        double asDouble;
        const char* asText;
    } cases[] = {
        {DbValue(), 0, 0.0, ""},           {DbValue(42), 42, 42.0, "42"},
        {DbValue(-2.5), -2, -2.5, "-2.5"}, {DbValue(45000.0), 45000, 45000.0, "45000"},
        {DbValue(" 17"), 17, 17.0, " 17"}, {DbValue("3.75"), 3, 3.75, "3.75"},
        {DbValue("abc"), 0, 0.0, "abc"},   {DbValue("+7"), 7, 7.0, "+7"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.AsLong(), c.asLong) << c.asText;
        EXPECT_DOUBLE_EQ(c.value.AsDouble(), c.asDouble) << c.asText;
        EXPECT_EQ(c.value.AsText(), wxString(c.asText));
    }
    EXPECT_TRUE(varek::SameName(wxString::FromUTF8("ДОГОВОР"), wxString::FromUTF8("договор")));
    EXPECT_FALSE(varek::SameName("MSysl", "MSys"));
}

} // namespace
