// Tests of reading a register's records for the report.
#include "registers/register_source.h"

#include <filesystem>
#include <fstream>
#include <vector>

#include <gtest/gtest.h>

#include "platform/database.h"
#include "platform/ole_date.h"
#include "registers/register_table_reader.h"
#include "render_test_support.h"

using namespace varek;

namespace register_source_test {

using varek::testing::Day;

namespace {

using Status = RegisterTableSource::Status;

// A registers file with the register "Letters": four records, three of them in 2010.
class RegisterSourceTest : public varek::testing::RenderFixture {
protected:
    void SetUp() override
    {
        RenderFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(varek::testing::WriteLettersRegister(
            RegistersPath(), {
                                 {"1", Day(2010, 3, 2), "Lease", "Smith"},
                                 {"2", Day(2010, 1, 15), "Order", ""},
                                 {"3", Day(2011, 1, 1), "Next year", "x"},
                                 {"4", Day(2010, 3, 2), "Invoice", "Brown"},
                             }));
    }

    Status Open(RegisterTableSource& source, const wxString& name, TemplateType type,
                const std::vector<int>& shown = {0, 1, 2, 3})
    {
        return source.Open(RegistersPath(), name, type, shown, Day(2010, 1, 1), Day(2010, 12, 31));
    }

    // The rows the statement reads, each as its values joined by '|'.
    static std::vector<wxString> Rows(const RegisterTableSource& source)
    {
        SqliteDatabase db;
        EXPECT_TRUE(db.Open(source.File(), SqliteDatabase::OpenMode::ReadOnly));
        std::vector<wxString> rows;
        db.ForEachRow(source.RowsQuery(), source.Period(), [&](const std::vector<DbValue>& row) {
            wxString text;
            for (size_t c = 1; c < row.size(); ++c) {
                text << (c > 1 ? "|" : "") << (c == 2 ? wxString() : row[c].AsText());
            }
            rows.push_back(text);
        });
        return rows;
    }
};

} // namespace

// The statement reads the id, "NumberS", "Date" and the field of each shown variable from the
// third on, of the period's records, in date order for a register by date.
TEST_F(RegisterSourceTest, ReadsTheShownColumnsOfThePeriod)
{
    RegisterTableSource source;
    ASSERT_EQ(Open(source, "  Letters", TemplateType::Register), Status::Ready);
    EXPECT_EQ(source.File(), RegistersPath());
    EXPECT_EQ(source.RowsQuery(),
              "SELECT \"BookID\", \"NumberS\", \"Date\", \"f1\", \"f2\" FROM \"Letters\" WHERE "
              "(\"Date\" >= ? AND \"Date\" <= ?) OR \"Date\" IS NULL OR \"Date\" >= '' ORDER BY "
              "\"Date\", \"Number\"");
    ASSERT_EQ(source.Period().size(), 2u);
    EXPECT_EQ(source.Period()[0].AsDouble(), Day(2010, 1, 1));
    EXPECT_EQ(source.Period()[1].AsDouble(), Day(2010, 12, 31));
    EXPECT_EQ(source.ExpectedRows(), 3);
    const struct {
        int variable;
        size_t place;
    } columns[] = {{0, 1}, {1, 0}, {2, 3}, {3, 4}};
    ASSERT_EQ(source.Columns().size(), std::size(columns));
    for (size_t c = 0; c < std::size(columns); ++c) {
        EXPECT_EQ(source.Columns()[c].variable, columns[c].variable) << c;
        EXPECT_EQ(source.Columns()[c].place, columns[c].place) << c;
    }
    EXPECT_EQ(Rows(source),
              (std::vector<wxString>{"2||Order|", "1||Lease|Smith", "4||Invoice|Brown"}));
}

TEST_F(RegisterSourceTest, ARegisterByNumberIsReadInNumberOrder)
{
    RegisterTableSource source;
    ASSERT_EQ(Open(source, "Letters", TemplateType::RegisterByNumber), Status::Ready);
    EXPECT_TRUE(source.RowsQuery().EndsWith(" ORDER BY \"Number\", \"Date\""));
    EXPECT_EQ(Rows(source),
              (std::vector<wxString>{"1||Lease|Smith", "2||Order|", "4||Invoice|Brown"}));
}

// Only the shown variables are columns; the number (variable 0) comes from "NumberS", the date
// (variable 1) from "Date", and a place the table lacks reads as empty.
TEST_F(RegisterSourceTest, ColumnsFollowTheShownVariables)
{
    RegisterTableSource source;
    ASSERT_EQ(Open(source, "Letters", TemplateType::Register, {3}), Status::Ready);
    EXPECT_EQ(source.RowsQuery(),
              "SELECT \"BookID\", \"NumberS\", \"Date\", \"f2\" FROM "
              "\"Letters\" WHERE (\"Date\" >= ? AND \"Date\" <= ?) OR "
              "\"Date\" IS NULL OR \"Date\" >= '' ORDER BY \"Date\", \"Number\"");
    ASSERT_EQ(source.Columns().size(), 1u);
    EXPECT_EQ(source.Columns()[0].variable, 3);
    EXPECT_EQ(source.Columns()[0].place, 3u);

    SqliteDatabase db;
    ASSERT_TRUE(db.Open(RegistersPath()));
    db.CreateTable("Short", {{"BookID", FieldType::Long, 0, true},
                             {"Number", FieldType::Long, 0, false},
                             {"NumberS", FieldType::Text, 10, false},
                             {"Date", FieldType::Date, 0, false},
                             {"Body", FieldType::Memo, 0, false},
                             {"f1", FieldType::Text, 255, false}});
    db.Execute("INSERT INTO Short (Number, NumberS, Date, f1) VALUES (1, '12', ?, 'Deed')",
               {Day(2010, 5, 1)});
    db.Close();
    RegisterTableSource shortTable;
    ASSERT_EQ(Open(shortTable, "short", TemplateType::Register), Status::Ready);
    EXPECT_TRUE(shortTable.RowsQuery().StartsWith(
        "SELECT \"BookID\", \"NumberS\", \"Date\", \"f1\", NULL FROM \"Short\" "));
    EXPECT_EQ(shortTable.ExpectedRows(), 1);
    EXPECT_EQ(Rows(shortTable), (std::vector<wxString>{"12||Deed|"}));
}

// The checks run in their order: a document without a name fails on the name even without a
// registers file, and a template that is no register fails on its type only once the table is
// found.
TEST_F(RegisterSourceTest, FailuresInTheirOrder)
{
    struct Case {
        const char* name;
        TemplateType type;
        bool withFile;
        Status expected;
    };
    const Case cases[] = {
        {"", TemplateType::Register, true, Status::NoName},
        {"  ", TemplateType::Document, false, Status::NoName},
        {"Letters", TemplateType::Document, false, Status::NoRegisters},
        {"Letters", TemplateType::Register, false, Status::NoRegisters},
        {"Missing", TemplateType::Register, true, Status::NoTable},
        {"Missing", TemplateType::Document, true, Status::NoTable},
        {"Letters", TemplateType::Document, true, Status::NoTable},
        {"Letters", TemplateType::DocumentVariant, true, Status::NoTable},
        {"Letters", TemplateType::StoredDocument, true, Status::NoTable},
        {"Letters", static_cast<TemplateType>(5), true, Status::NoTable},
        {"Letters", TemplateType::RegisterByNumber, true, Status::Ready},
    };
    const std::filesystem::path file = root / "registers" / "archives.mdb";
    const std::filesystem::path away = root / "away.mdb";
    for (const Case& c : cases) {
        if (!c.withFile) {
            std::filesystem::rename(file, away);
        }
        RegisterTableSource source;
        EXPECT_EQ(Open(source, c.name, c.type), c.expected)
            << c.name << " " << static_cast<int>(c.type) << " " << c.withFile;
        if (!c.withFile) {
            std::filesystem::rename(away, file);
        }
    }
}

TEST_F(RegisterSourceTest, AFileThatIsNoDatabaseCannotBeOpened)
{
    const std::filesystem::path file = root / "registers" / "archives.mdb";
    std::filesystem::remove(file);
    std::ofstream(file, std::ios::binary) << "not a database, only some text";
    RegisterTableSource source;
    EXPECT_EQ(Open(source, "Letters", TemplateType::Register), Status::NoRegisters);
}

// A register whose "Number" another program declared as text lists its records of a day by the
// numbers they read, 9 before 10, as a register of numbers does.
TEST_F(RegisterSourceTest, NumbersKeptAsTextsAreOrderedAsNumbers)
{
    {
        SqliteDatabase db;
        ASSERT_TRUE(db.Open(RegistersPath()));
        db.Execute("CREATE TABLE Imported (BookID INTEGER PRIMARY KEY, Number TEXT, "
                   "NumberS TEXT, Date REAL, Body TEXT, f1 TEXT)");
        for (const char* number : {"10", "9", "2"}) {
            db.Execute("INSERT INTO Imported (Number, NumberS, Date) VALUES (?, ?, ?)",
                       {number, number, Day(2010, 3, 2)});
        }
    }
    for (const TemplateType type : {TemplateType::Register, TemplateType::RegisterByNumber}) {
        RegisterTableSource source;
        ASSERT_EQ(Open(source, "Imported", type, {0, 1}), Status::Ready);
        EXPECT_EQ(Rows(source), (std::vector<wxString>{"2|", "9|", "10|"}));
    }
}

} // namespace register_source_test
