// Registers files that another program made, damaged or holds: numbers it could not read as
// numbers are told before the card opens, a damaged file takes no record and keeps its readable
// records readable, and a file held by another connection is told with nothing lost.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include <gtest/gtest.h>

#include "core/work_folders.h"
#include "platform/database.h"
#include "platform/messages.h"
#include "registers/document_records.h"
#include "registers/register_numbers.h"
#include "registers/register_records.h"
#include "registers/register_store.h"
#include "registers/register_table_reader.h"
#include "registers/registers_check.h"
#include "registers/registers_file.h"
#include "tests/platform/temp_home.h"
#include "tests/support/register_rows.h"

namespace varek {
namespace {

namespace fs = std::filesystem;

class ForeignRegistersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        keptFolder = g_WorkFolders.registers.current;
        g_WorkFolders.registers.current = home.Text(home.Root()) + "/";
        path = RegistersFilePath();
        SqliteDatabase db;
        ASSERT_TRUE(db.Open(path, SqliteDatabase::OpenMode::Create));
        ASSERT_TRUE(CreateRegisterTable(db, "Contracts"));
    }
    void TearDown() override { g_WorkFolders.registers.current = keptFolder; }

    long Count()
    {
        SqliteDatabase db;
        EXPECT_TRUE(db.Open(path, SqliteDatabase::OpenMode::ReadOnly));
        return static_cast<long>(db.QueryValue("SELECT count(*) FROM Contracts").AsLong());
    }

    std::string Bytes() const
    {
        std::ifstream in(path.utf8_string(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    static RegisterEntry Entry()
    {
        RegisterEntry entry;
        entry.date = OleDateTime(2026, 3, 5);
        entry.cardFields = {"Acme"};
        return entry;
    }

    testing::TempHome home;
    wxString keptFolder;
    wxString path;
    RecordingMessageSink messages;
};

// Numbers that are no whole numbers are told as the register opens, naming the register and
// what to do, while nothing is stored yet: the user can still leave the card.
TEST_F(ForeignRegistersTest, NumbersThatCannotBeReadAreToldBeforeAnythingIsStored)
{
    const struct {
        const char* numberType; // as another program declared the column
        const char* values;     // SQL values of "Number"
        const char* named;      // a stray the message names
        std::int64_t next;      // the number the card shows
    } cases[] = {
        {"INTEGER", "('A-17'), ('12a')", "A-17", 1},
        {"TEXT", "('7'), ('12a'), (' 0009 ')", "12a", 10},
        {"TEXT", "('3'), ('3.5'), (x'01')", "3.5", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.values);
        {
            SqliteDatabase db;
            ASSERT_TRUE(db.Open(path));
            db.Execute("DROP TABLE Contracts");
            wxString columns = "BookID INTEGER PRIMARY KEY AUTOINCREMENT, Number " +
                               wxString(c.numberType) + ", NumberS TEXT, Date REAL, Body TEXT";
            for (int i = 1; i <= 28; ++i) {
                columns += wxString::Format(", f%d TEXT", i);
            }
            db.Execute("CREATE TABLE Contracts (" + columns + ")");
            db.Execute(wxString("INSERT INTO Contracts (Number) VALUES ") + c.values);
        }
        messages.messages.clear();
        const long before = Count();
        bool cardRan = false;
        const StoreResult result = StoreInRegisterTable(
            path, "Contracts", Entry(),
            [&](SqliteDatabase& pending, const wxString& table, std::int64_t id,
                const RegisterCardAccept&) {
                cardRan = true;
                EXPECT_EQ(Count(), before);
                EXPECT_EQ(ReadRegisterRecord(pending, table, id)->GetLong("Number"), c.next);
                EXPECT_EQ(messages.messages.size(), 1u);
                return false; // the user leaves the card
            },
            "page");
        EXPECT_TRUE(cardRan);
        EXPECT_EQ(result.outcome, StoreOutcome::Cancelled);
        EXPECT_EQ(Count(), before);
        ASSERT_EQ(messages.messages.size(), 1u);
        const wxString& told = messages.messages[0];
        EXPECT_TRUE(told.Contains("\"Contracts\"")) << told;
        EXPECT_TRUE(told.Contains(c.named)) << told;
        EXPECT_TRUE(told.Contains("give them a number")) << told;
    }
}

// Numbers of another program that no record's number can follow (a real too large for a
// number, an infinity) are left out of the numbering as the warning says: the store takes the
// next sound number. A highest number whose next one does not fit the record's number text,
// or the largest number a record holds, leaves none to propose: told, and the card opens
// without one for the user to type one.
TEST_F(ForeignRegistersTest, StrayNumbersNeverBlockAStore)
{
    const struct {
        const char* numberType;
        const char* values;
        std::int64_t next; // the number the card proposes; 0 for none
        const char* told;  // what the message before the card says
    } cases[] = {
        {"INTEGER", "(5), (1e19)", 6, "record 2"},
        {"INTEGER", "(5), (9e999), (-9e999)", 6, "record 2"},
        {"REAL", "(5.0), (7.0), (1e300)", 8, "record 3"},
        {"INTEGER", "(9999999999)", 0, "does not fit"},
        {"REAL", "(9999999999.0)", 0, "does not fit"},
        {"TEXT", "('3'), ('9999999999')", 0, "does not fit"},
        {"INTEGER", "(9223372036854775807)", 0, "no numbers left"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.values);
        {
            SqliteDatabase db;
            ASSERT_TRUE(db.Open(path));
            db.Execute("DROP TABLE Contracts");
            wxString columns = "BookID INTEGER PRIMARY KEY AUTOINCREMENT, Number " +
                               wxString(c.numberType) +
                               ", NumberS VARCHAR(10), Date REAL, Body TEXT";
            for (int i = 1; i <= 28; ++i) {
                columns += wxString::Format(", f%d TEXT", i);
            }
            db.Execute("CREATE TABLE Contracts (" + columns + ")");
            db.Execute(wxString("INSERT INTO Contracts (Number) VALUES ") + c.values);
        }
        messages.messages.clear();
        const long before = Count();
        bool cardRan = false;
        const StoreResult result = StoreInRegisterTable(
            path, "Contracts", Entry(),
            [&](SqliteDatabase& pending, const wxString& table, std::int64_t id,
                const RegisterCardAccept& accept) {
                cardRan = true;
                EXPECT_EQ(ReadRegisterRecord(pending, table, id)->GetLong("Number"), c.next);
                if (c.next == 0) {
                    // OK without a number keeps the card open, saying why.
                    EXPECT_TRUE(accept().Contains(c.told));
                    pending.Execute("UPDATE Contracts SET Number = 12, NumberS = '12' WHERE "
                                    "BookID = ?",
                                    {DbValue(id)});
                }
                return true;
            },
            "page");
        EXPECT_TRUE(cardRan);
        ASSERT_EQ(result.outcome, StoreOutcome::Stored) << result.error;
        EXPECT_EQ(result.number, c.next == 0 ? 12 : c.next);
        EXPECT_EQ(Count(), before + 1);
        ASSERT_FALSE(messages.messages.empty());
        EXPECT_TRUE(messages.messages[0].Contains(c.told)) << messages.messages[0];
        EXPECT_TRUE(messages.messages[0].Contains("card")) << messages.messages[0];
    }
}

// A registers file with a page of random bytes is told as damaged, by its name and as read-only,
// before anything is written: no store of any door goes into it, every byte stays, and the
// records that can still be read open. A read that meets the damage finds it first.
TEST_F(ForeignRegistersTest, ADamagedFileIsToldAndTakesNoRecord)
{
    std::vector<std::int64_t> ids;
    {
        SqliteDatabase db;
        ASSERT_TRUE(db.Open(path));
        // Two records a page of the file: the last records' page ends the file.
        for (int i = 0; i < 40; ++i) {
            const wxString body(wxUniChar('a' + i % 26), 1500);
            ids.push_back(
                varek::testing::AddTestRecord(db, "Contracts", {{"Body", body}}).recordId);
        }
    }
    {
        std::fstream file(path.utf8_string(), std::ios::in | std::ios::out | std::ios::binary);
        const auto size = static_cast<std::streamoff>(fs::file_size(path.utf8_string()));
        std::mt19937 random(80);
        std::string page(4096, '\0');
        for (char& byte : page) {
            byte = static_cast<char>(random());
        }
        file.seekp(size - 4096);
        file.write(page.data(), static_cast<std::streamsize>(page.size()));
    }
    const std::string bytes = Bytes();

    // The first touch of the damage is a read: told, and the file known damaged from then on.
    const StoredRecord last = ReadStoredRecord("Contracts", static_cast<std::int32_t>(ids.back()));
    EXPECT_EQ(last.outcome, StoredRecord::Outcome::Failed);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_TRUE(messages.messages[0].Contains(path)) << messages.messages[0];
    EXPECT_TRUE(messages.messages[0].Contains("damaged")) << messages.messages[0];
    EXPECT_TRUE(FoundDamaged(path));

    bool cardRan = false;
    const StoreResult stored = StoreInRegisterTable(
        path, "Contracts", Entry(),
        [&](SqliteDatabase&, const wxString&, std::int64_t, const RegisterCardAccept&) {
            cardRan = true;
            return true;
        },
        "page");
    EXPECT_EQ(stored.outcome, StoreOutcome::Failed);
    EXPECT_FALSE(cardRan);
    for (const wxString& needed : {path, wxString("damaged"), wxString("read-only")}) {
        EXPECT_TRUE(stored.error.Contains(needed)) << stored.error;
    }
    SqliteDatabase db;
    ASSERT_TRUE(db.Open(path));
    EXPECT_THROW(DeleteRegisterRecord(db, "Contracts", ids[0]), DatabaseError);
    RecordEdit edit;
    edit.texts.emplace_back("f1", "changed");
    EXPECT_TRUE(EditRegisterRecord(db, "Contracts", ids[0], edit).Contains("damaged"));
    db.Close();
    EXPECT_EQ(Bytes(), bytes);

    const StoredRecord first = ReadStoredRecord("Contracts", static_cast<std::int32_t>(ids[0]));
    EXPECT_EQ(first.outcome, StoredRecord::Outcome::Found);
    EXPECT_EQ(first.body, wxString(wxUniChar('a'), 1500));
}

// The run's first write into a damaged file that nothing read or checked before: the check
// before it finds the damage (on a page the store itself would never read), and nothing is
// written.
TEST_F(ForeignRegistersTest, AFirstWriteIntoADamagedFileNobodyCheckedIsRefused)
{
    {
        SqliteDatabase db;
        ASSERT_TRUE(db.Open(path));
        for (int i = 0; i < 40; ++i) {
            varek::testing::AddTestRecord(db, "Contracts",
                                          {{"Body", wxString(wxUniChar('a' + i % 26), 1500)}});
        }
    }
    // A new file in this place: the run knows nothing of it.
    fs::copy_file(path.utf8_string(), path.utf8_string() + ".new");
    fs::rename(path.utf8_string() + ".new", path.utf8_string());
    {
        // A page of records halfway through the file, far from the last records and the
        // indexes a store reads and writes.
        std::fstream file(path.utf8_string(), std::ios::in | std::ios::out | std::ios::binary);
        const auto pages = static_cast<std::streamoff>(fs::file_size(path.utf8_string()) / 4096);
        std::mt19937 random(81);
        std::string page(4096, '\0');
        for (char& byte : page) {
            byte = static_cast<char>(random());
        }
        file.seekp(pages / 2 * 4096);
        file.write(page.data(), static_cast<std::streamsize>(page.size()));
    }
    const std::string bytes = Bytes();
    bool cardRan = false;
    const StoreResult stored = StoreInRegisterTable(
        path, "Contracts", Entry(),
        [&](SqliteDatabase&, const wxString&, std::int64_t, const RegisterCardAccept&) {
            cardRan = true;
            return true;
        },
        "page");
    EXPECT_EQ(stored.outcome, StoreOutcome::Failed);
    EXPECT_FALSE(cardRan);
    EXPECT_TRUE(stored.error.Contains("damaged")) << stored.error;
    EXPECT_EQ(Bytes(), bytes);
    EXPECT_TRUE(FoundDamaged(path));
}

// Another program holding the file locked while the check before the first write runs: the
// check learns nothing, the file is not taken as damaged, the user is told the file is in use,
// and once the lock is gone the file is checked and written.
TEST_F(ForeignRegistersTest, ALockMeetingTheCheckIsNoDamage)
{
    // A new file in this place: the run knows nothing of it.
    fs::copy_file(path.utf8_string(), path.utf8_string() + ".new");
    fs::rename(path.utf8_string() + ".new", path.utf8_string());
    SqliteDatabase db;
    ASSERT_TRUE(db.Open(path));
    db.SetBusyTimeout(50);
    SqliteDatabase other;
    ASSERT_TRUE(other.Open(path));
    other.Execute("BEGIN EXCLUSIVE");
    other.Execute("INSERT INTO Contracts (Number, NumberS, f1) VALUES (1, '1', 'Other')");

    const FileCheck check = CheckRegistersFile(db);
    EXPECT_EQ(check.outcome, FileCheck::Outcome::Unknown);
    EXPECT_FALSE(check.outOfTime);
    EXPECT_TRUE(RefusalToWrite(db).empty());
    EXPECT_FALSE(FoundDamaged(path));

    const StoreResult held = StoreInRegisterTable(
        path, "Contracts", Entry(),
        [](SqliteDatabase&, const wxString&, std::int64_t, const RegisterCardAccept&) {
            return true;
        },
        "page");
    EXPECT_EQ(held.outcome, StoreOutcome::Failed);
    EXPECT_TRUE(held.error.Contains("in use by another program")) << held.error;
    EXPECT_FALSE(held.error.Contains("damaged")) << held.error;
    EXPECT_FALSE(FoundDamaged(path));
    for (const wxString& told : messages.messages) {
        EXPECT_FALSE(told.Contains("damaged")) << told;
    }

    other.Execute("COMMIT");
    const StoreResult stored = StoreInRegisterTable(
        path, "Contracts", Entry(),
        [](SqliteDatabase&, const wxString&, std::int64_t, const RegisterCardAccept&) {
            return true;
        },
        "page");
    ASSERT_EQ(stored.outcome, StoreOutcome::Stored) << stored.error;
    EXPECT_EQ(stored.number, 2);
    EXPECT_EQ(Count(), 2);
}

// A check that runs out of time leaves the file unchecked for the run: told once, and the
// stores go in without it.
TEST_F(ForeignRegistersTest, AFileTooLargeToCheckInTimeIsToldOnceAndWritten)
{
    {
        SqliteDatabase db;
        ASSERT_TRUE(db.Open(path));
        for (int i = 0; i < 200; ++i) {
            varek::testing::AddTestRecord(db, "Contracts", {{"Body", wxString('x', 2000)}});
        }
    }
    fs::copy_file(path.utf8_string(), path.utf8_string() + ".new");
    fs::rename(path.utf8_string() + ".new", path.utf8_string());
    SetFileCheckPatience(std::chrono::milliseconds(0));
    std::vector<StoreResult> stores;
    for (int i = 0; i < 3; ++i) {
        stores.push_back(StoreInRegisterTable(
            path, "Contracts", Entry(),
            [](SqliteDatabase&, const wxString&, std::int64_t, const RegisterCardAccept&) {
                return true;
            },
            "page"));
    }
    SetFileCheckPatience(kFileCheckPatience);
    for (const StoreResult& stored : stores) {
        EXPECT_EQ(stored.outcome, StoreOutcome::Stored) << stored.error;
    }
    EXPECT_EQ(Count(), 203);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_TRUE(messages.messages[0].Contains("could not be checked")) << messages.messages[0];
    EXPECT_TRUE(messages.messages[0].Contains(path)) << messages.messages[0];
}

// A sound file is checked once a run and found sound: stores go in.
TEST_F(ForeignRegistersTest, ASoundFileIsCheckedAndWritten)
{
    SqliteDatabase db;
    ASSERT_TRUE(db.Open(path));
    EXPECT_EQ(CheckRegistersFile(db).outcome, FileCheck::Outcome::Sound);
    EXPECT_TRUE(RefusalToWrite(db).empty());
    EXPECT_EQ(varek::testing::AddTestRecord(db, "Contracts").number, 1);
    EXPECT_FALSE(FoundDamaged(path));
}

// A file another connection holds locked: the card's edit is told, naming the file and the
// other program, and nothing is lost on either side.
TEST_F(ForeignRegistersTest, AFileLockedByAnotherConnectionIsToldAndLosesNothing)
{
    SqliteDatabase db;
    ASSERT_TRUE(db.Open(path));
    const std::int64_t id =
        varek::testing::AddTestRecord(db, "Contracts", {{"f1", wxString("Acme")}}).recordId;
    db.SetBusyTimeout(50);

    SqliteDatabase other;
    ASSERT_TRUE(other.Open(path));
    other.Execute("BEGIN IMMEDIATE");
    other.Execute("INSERT INTO Contracts (Number, NumberS, f1) VALUES (2, '2', 'Other')");
    RecordEdit edit;
    edit.texts.emplace_back("f1", "Changed");
    try {
        (void)EditRegisterRecord(db, "Contracts", id, edit);
        ADD_FAILURE() << "the edit went into a held file";
    } catch (const DatabaseError& e) {
        const wxString told = DescribeRegisterError(path, e);
        EXPECT_TRUE(told.Contains(path)) << told;
        EXPECT_TRUE(told.Contains("in use by another program")) << told;
    }
    other.Execute("COMMIT");

    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(ReadRegisterRecord(db, "Contracts", id)->GetText("f1"), "Acme");
    EXPECT_TRUE(EditRegisterRecord(db, "Contracts", id, edit).empty());
    EXPECT_EQ(ReadRegisterRecord(db, "Contracts", id)->GetText("f1"), "Changed");
    EXPECT_FALSE(FoundDamaged(path));
}

} // namespace
} // namespace varek
