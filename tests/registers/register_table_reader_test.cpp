// Tests of reading a register's table: its layout, the last number, nothing to read.
#include "registers/register_table_reader.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "core/work_folders.h"
#include "platform/messages.h"
#include "registers/registers_file.h"
#include "tests/platform/temp_home.h"

namespace fs = std::filesystem;
using varek::DbValue;
using varek::RegisterQuery;
using varek::RegisterTableReader;
using varek::SqliteDatabase;

namespace {

// The current registers folder in a temporary folder, with or without "archives.mdb".
class RegisterTableReaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved = varek::g_WorkFolders.registers.current;
        fs::create_directories(home.Root() / "reg");
        varek::g_WorkFolders.registers.current = home.Text(home.Root() / "reg") + "/";
        path = varek::RegistersFilePath();
    }
    void TearDown() override { varek::g_WorkFolders.registers.current = saved; }

    void MakeRegister(SqliteDatabase& db, const wxString& name)
    {
        ASSERT_TRUE(db.Open(path, SqliteDatabase::OpenMode::Create));
        ASSERT_TRUE(varek::CreateRegisterTable(db, name));
    }

    void Add(SqliteDatabase& db, const wxString& table, int number, const char* text, double date)
    {
        db.Execute("INSERT INTO " + varek::QuoteIdentifier(table) +
                       " (Number, NumberS, Date, Body) VALUES (?, ?, ?, ?)",
                   {number, text, date, "<DIV>x</DIV>"});
    }

    varek::testing::TempHome home;
    varek::RecordingMessageSink messages;
    wxString saved;
    wxString path;
};

TEST_F(RegisterTableReaderTest, TheRegisterTableHasTheRegisterLayout)
{
    SqliteDatabase db;
    MakeRegister(db, "Contracts");
    const auto fields = db.GetFields("Contracts");
    ASSERT_EQ(fields.size(), 33u);
    EXPECT_EQ(fields[0].name, "BookID");
    EXPECT_TRUE(fields[0].autoIncrement);
    EXPECT_EQ(fields[2].size, 10);
    EXPECT_EQ(fields[3].type, varek::FieldType::Date);
    EXPECT_EQ(fields[4].type, varek::FieldType::Memo);
    EXPECT_EQ(fields[32].name, "f28");
    EXPECT_FALSE(varek::CreateRegisterTable(db, "contracts"));
}

TEST_F(RegisterTableReaderTest, LastNumberIsTheHighestWhateverTheOrderOfInsertion)
{
    SqliteDatabase db;
    MakeRegister(db, "Contracts");
    Add(db, "Contracts", 7, "7-A", 45000);
    Add(db, "Contracts", 12, "12/2026", 45001);
    Add(db, "Contracts", 3, "3", 45002);
    RegisterTableReader reg("contracts", "number", RegisterQuery::LastRecord);
    EXPECT_EQ(reg.GetResult(), 12);
    EXPECT_EQ(reg.GetLastNumberText(), "12/2026");
    RegisterTableReader count("Contracts", "Number", RegisterQuery::Count);
    EXPECT_EQ(count.GetResult(), 3);
}

TEST_F(RegisterTableReaderTest, NothingToReadGivesZeroSilently)
{
    {
        RegisterTableReader missingFile("Contracts", "Number", RegisterQuery::LastRecord);
        EXPECT_EQ(missingFile.GetResult(), 0);
        EXPECT_FALSE(fs::exists(path.utf8_string())); // never created by a reader
    }
    SqliteDatabase db;
    MakeRegister(db, "Contracts");
    struct Case {
        const char* table;
        const char* orderField;
        RegisterQuery query;
    } cases[] = {
        {"Contracts", "Number", RegisterQuery::LastRecord},
        {"Contracts", "Number", RegisterQuery::Count},
        {"Leases", "Number", RegisterQuery::LastRecord},
        {"Contracts", "NoSuchField", RegisterQuery::LastRecord},
        {"Contracts]; DROP TABLE Contracts;--", "Number", RegisterQuery::Count},
        {"Contracts", "Number; DROP TABLE Contracts", RegisterQuery::LastRecord},
    };
    for (const Case& c : cases) {
        RegisterTableReader reg(c.table, c.orderField, c.query);
        EXPECT_EQ(reg.GetResult(), 0) << c.table << " " << c.orderField;
        EXPECT_EQ(reg.GetLastNumberText(), "");
    }
    EXPECT_TRUE(db.TableExists("Contracts"));
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(RegisterTableReaderTest, PeriodCountIncludesBothEnds)
{
    SqliteDatabase db;
    MakeRegister(db, "Contracts");
    for (int day = 0; day < 10; ++day) {
        Add(db, "Contracts", day + 1, "", 45000 + day);
    }
    RegisterTableReader period("Contracts", "Number", RegisterQuery::Count, 45002, 45005);
    EXPECT_EQ(period.GetResult(), 4);
}

// Records written many at once keep their numbers, texts and fields as given, every value
// bound, never read as SQL; a batch that fails anywhere writes nothing.
TEST_F(RegisterTableReaderTest, RecordsWrittenAtOnceKeepTheirValuesOrNoneIsWritten)
{
    SqliteDatabase db;
    MakeRegister(db, "Contracts");
    Add(db, "Contracts", 41, "41", 45000);
    const auto record = [](int i) {
        varek::RegisterRecordValues values;
        values.number = 42 + i;
        values.numberText = wxString::Format("0%d", 42 + i);
        values.date = 45001.0 + i;
        values.body = "<DIV>page</DIV>";
        values.cardFields = {"Robert'); DROP TABLE Contracts;--", "", "signed"};
        return values;
    };
    varek::AddRegisterRecords(db, "contracts", 3, record);
    auto rs = db.OpenTable("Contracts", "Number = ?", {44});
    ASSERT_EQ(rs->GetRecordCount(), 1);
    EXPECT_EQ(rs->GetText("NumberS"), "044");
    EXPECT_DOUBLE_EQ(rs->GetValue("Date").AsDouble(), 45003.0);
    EXPECT_EQ(rs->GetText("Body"), "<DIV>page</DIV>");
    EXPECT_EQ(rs->GetText("f1"), "Robert'); DROP TABLE Contracts;--");
    EXPECT_EQ(rs->GetText("f3"), "signed");

    // The third record's number text is longer than the field: the two before it go too.
    const auto tooLong = [&record](int i) {
        varek::RegisterRecordValues values = record(i);
        values.numberText = i == 2 ? wxString('9', 11) : values.numberText;
        return values;
    };
    EXPECT_THROW(varek::AddRegisterRecords(db, "Contracts", 3, tooLong), varek::DatabaseError);
    EXPECT_THROW(varek::AddRegisterRecords(db, "Missing", 1, record), varek::DatabaseError);
    EXPECT_EQ(db.QueryValue("SELECT count(*) FROM Contracts").AsLong(), 4);
}

// The next number and a period's records are found through indexes, also in a register made
// before the indexes existed once they are added (as its next store does).
TEST_F(RegisterTableReaderTest, LookUpsUseTheRegisterIndexes)
{
    SqliteDatabase db;
    MakeRegister(db, "Contracts");
    ASSERT_TRUE(db.Open(path));
    db.CreateTable("Old", db.GetFields("Contracts"));
    varek::EnsureRegisterIndexes(db, "old");
    // The steps SQLite plans for a query of `table` (written where the query says TABLE).
    const auto plan = [&db](const wxString& table, wxString query) {
        query.Replace("TABLE", table);
        wxString steps;
        db.ForEachRow("EXPLAIN QUERY PLAN " + query, {}, [&steps](const std::vector<DbValue>& row) {
            steps += row.back().AsText() + "\n";
        });
        return steps;
    };
    for (const char* table : {"Contracts", "Old"}) {
        SCOPED_TRACE(table);
        EXPECT_TRUE(plan(table, "SELECT max(Number) FROM TABLE").Contains("INDEX"));
        EXPECT_TRUE(plan(table, "SELECT count(*) FROM TABLE WHERE Date >= 1 AND Date <= 2")
                        .Contains("INDEX"));
        const wxString period =
            plan(table, "SELECT BookID FROM TABLE WHERE Date >= 1 AND Date <= 2 ORDER BY Date, "
                        "Number");
        EXPECT_TRUE(period.Contains("INDEX")) << period;
        EXPECT_FALSE(period.Contains("TEMP B-TREE")) << period;
    }
    // Indexes are not tables: the registers file lists its registers only.
    EXPECT_EQ(db.GetTableNames(), (std::vector<wxString>{"Contracts", "Old"}));
}

} // namespace
