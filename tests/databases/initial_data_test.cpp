// The databases the program deploys on first run, as the build makes them from the SQL text.

#include <gtest/gtest.h>

#include "platform/database.h"

using varek::SqliteDatabase;

namespace {

const wxString kData = wxString::FromUTF8(VAREK_BINARY_DIR "/share/varekdocs/");

TEST(InitialDataTest, CurrenciesCarryEveryWordTheAmountsInWordsNeed)
{
    SqliteDatabase db;
    ASSERT_TRUE(db.Open(kData + "data/serv.mdb", SqliteDatabase::OpenMode::ReadOnly));
    auto rs = db.OpenRecordset("SELECT * FROM [currencyAll] WHERE lang=?", {0});
    ASSERT_GE(rs->GetRecordCount(), 3);
    rs->MoveFirst();
    EXPECT_EQ(rs->GetText(2), "$"); // the first row matches the built-in dollar defaults
    EXPECT_EQ(rs->GetText(3), "dollar");
    struct Case {
        const char* symbol;
        const char* words[6];
    } cases[] = {
        {"руб.", {"рубль", "рублей", "рубля", "копейка", "копеек", "копейки"}},
        {"$", {"доллар", "долларов", "доллара", "цент", "центов", "цента"}},
        {"€", {"евро", "евро", "евро", "цент", "центов", "цента"}},
        {"€", {"euro", "euros", "", "cent", "cents", ""}},
    };
    for (const Case& c : cases) {
        bool found = false;
        for (rs->MoveFirst(); !rs->IsEOF() && !found; rs->MoveNext()) {
            found = rs->GetText(2) == wxString::FromUTF8(c.symbol) &&
                    rs->GetText(3) == wxString::FromUTF8(c.words[0]);
            for (int i = 0; found && i < 6; ++i) {
                EXPECT_EQ(rs->GetText(3 + i), wxString::FromUTF8(c.words[i])) << c.words[0];
            }
        }
        EXPECT_TRUE(found) << c.words[0];
    }
}

TEST(InitialDataTest, NamesAndAbbreviationsAreThere)
{
    SqliteDatabase db;
    ASSERT_TRUE(db.Open(kData + "data/serv.mdb", SqliteDatabase::OpenMode::ReadOnly));
    EXPECT_GE(db.QueryValue("SELECT count(*) FROM names").AsLong(), 300);
    struct Case {
        const char* name;
        int gender;
    } names[] = {{"ИВАН", 2}, {"МАРИЯ", 1}, {"НИКИТА", 2}, {"САША", 3},
                 {"JOHN", 2}, {"MARY", 1},  {"ALEX", 3}};
    for (const Case& c : names) {
        auto rs = db.OpenRecordset("SELECT * FROM names WHERE uid=?", {c.name});
        ASSERT_EQ(rs->GetRecordCount(), 1) << c.name;
        EXPECT_EQ(rs->GetLong(1), c.gender) << c.name;
    }
    EXPECT_EQ(db.QueryValue("SELECT count(*) FROM names WHERE uid <> upper(uid)").AsLong(), 0);
    for (const char* abbr : {"ООО", "АО", "ПАО", "ЗАО", "ОАО", "ИП", "НКО", "ГУП", "МУП"}) {
        auto rs = db.OpenRecordset("SELECT * FROM abbr WHERE uid=?", {abbr});
        ASSERT_EQ(rs->GetRecordCount(), 1) << abbr;
        EXPECT_FALSE(rs->GetText(1).empty());
    }
}

TEST(InitialDataTest, RegistersAndUserTablesHaveTheirLayouts)
{
    SqliteDatabase registers;
    ASSERT_TRUE(registers.Open(kData + "archives/archives.mdb", SqliteDatabase::OpenMode::ReadOnly));
    for (const wxString& table : registers.GetTableNames()) {
        const auto fields = registers.GetFields(table);
        ASSERT_EQ(fields.size(), 33u) << table;
        EXPECT_TRUE(fields[0].autoIncrement);
        EXPECT_EQ(
            registers.QueryValue("SELECT count(*) FROM " + varek::QuoteIdentifier(table)).AsLong(),
            0);
    }
    SqliteDatabase tables;
    ASSERT_TRUE(tables.Open(kData + "data/tables.mdb", SqliteDatabase::OpenMode::ReadOnly));
    ASSERT_TRUE(tables.TableExists("MSysl"));
    EXPECT_GE(tables.GetFields("MSysl").size(), 24u);
    for (const wxString& table : tables.GetTableNames()) {
        if (!table.StartsWith("MSys")) {
            const auto fields = tables.GetFields(table);
            EXPECT_EQ(fields[0].name, "uuid");
            EXPECT_TRUE(fields[0].autoIncrement);
            EXPECT_EQ(fields[1].name, "id");
        }
    }
}

} // namespace
