// Tests of the service tables' door: rows read by their columns' names, whatever their order,
// and a table or column that is missing told rather than read from the wrong place.
#include <gtest/gtest.h>
#include <wx/arrstr.h>

#include "platform/database.h"
#include "servicedb/abbreviation_records.h"
#include "servicedb/currency_records.h"
#include "servicedb/first_name_records.h"
#include "servicedb/record_links.h"

using namespace varek;

namespace {

// Cuts the script at each ';' without regard to quotes, so a schema given here must not hold a
// semicolon inside a quoted value. Every piece runs as a statement of its own, and the blank piece
// after a closing ';' is skipped rather than executed.
void MakeServiceTables(SqliteDatabase& db, const char* schema)
{
    // ":memory:" gives each SqliteDatabase object a private, empty database, so the tests share no
    // rows and leave no file behind.
    EXPECT_TRUE(db.Open(":memory:", SqliteDatabase::OpenMode::Create));
    for (const wxString& statement : wxSplit(wxString::FromUTF8(schema), ';')) {
        if (!statement.Strip(wxString::both).empty()) {
            db.Execute(statement);
        }
    }
}

// The columns in another order than the shipped table's, as another program may have made it.
constexpr const char* kShuffledCurrencies =
    "CREATE TABLE currencyAll (placement INTEGER, fraction3 TEXT, symbol TEXT, "
    "unitGender INTEGER, id INTEGER PRIMARY KEY AUTOINCREMENT, unit3 TEXT, fraction1 TEXT, "
    "lang INTEGER, unit1 TEXT, fractionGender INTEGER, unit2 TEXT, fraction2 TEXT);"
    "INSERT INTO currencyAll (id, lang, symbol, unit1, unit2, unit3, fraction1, fraction2, "
    "fraction3, placement, unitGender, fractionGender) VALUES "
    "(4, 0, 'kr', 'krone', 'kroner', '', 'øre', 'øre', '', 2, 2, 3),"
    "(5, 1, 'р.', 'рубль', 'рублей', 'рубля', 'копейка', 'копеек', 'копейки', 1, 1, 2),"
    "(7, 0, '$', 'dollar', 'dollars', '', 'cent', 'cents', '', 0, 0, 0)";

TEST(ServiceRecords, CurrencyRowsAreReadByTheirColumnsNames)
{
    SqliteDatabase db;
    MakeServiceTables(db, kShuffledCurrencies);
    const std::vector<CurrencyRecord> english = ReadCurrencyRecords(db, 0);
    // Rows 4 and 7 have lang 0 and row 5 has lang 1, hence two rows here and one below. ASSERT
    // ends the test on a wrong count, before the indexing that follows could run past the end.
    ASSERT_EQ(english.size(), 2u);
    EXPECT_EQ(english[0].id, 4);
    EXPECT_EQ(english[0].symbol, "kr");
    // The word arrays count from 0 while the columns count from 1: unitWords[1] holds unit2, and
    // unitWords[2] holds unit3.
    EXPECT_EQ(english[0].unitWords[1], "kroner");
    EXPECT_EQ(english[0].fractionWords[0], wxString::FromUTF8("øre"));
    EXPECT_EQ(english[0].placement, 2);
    EXPECT_EQ(english[0].unitGender, 2);
    EXPECT_EQ(english[0].fractionGender, 3);
    const std::vector<CurrencyRecord> russian = ReadCurrencyRecords(db, 1);
    ASSERT_EQ(russian.size(), 1u);
    EXPECT_EQ(russian[0].unitWords[2], wxString::FromUTF8("рубля"));

    EXPECT_EQ(ReadCurrencyRecord(db, 7)->unitWords[0], "dollar");
    EXPECT_FALSE(ReadCurrencyRecord(db, 5)) << "only the program's own language's rows";
    // Symbol and first unit word must both match: "$" with "dollar" gives id 7, while the same "$"
    // with "peso" gives an empty optional.
    EXPECT_EQ(FindCurrencyRecord(db, "$", "dollar"), std::optional<long>(7));
    EXPECT_FALSE(FindCurrencyRecord(db, "$", "peso"));
}

TEST(ServiceRecords, CurrencyRowsAreAddedChangedAndDeleted)
{
    SqliteDatabase db;
    MakeServiceTables(db, kShuffledCurrencies);
    CurrencyRecord euro;
    euro.id = 99; // ignored: the table gives the id
    euro.symbol = "€";
    euro.unitWords = {"euro", "euros", ""};
    euro.fractionWords = {"cent", "cents", ""};
    euro.unitGender = 1;
    const long id = AddCurrencyRecord(db, euro);
    // The highest id inserted by the schema is 7, so AUTOINCREMENT hands out 8, and the 99 set
    // above leaves no trace.
    EXPECT_EQ(id, 8);
    EXPECT_EQ(ReadCurrencyRecord(db, id)->unitGender, 1);
    EXPECT_EQ(ReadCurrencyRecord(db, id)->language, 0);

    PlaceCurrencySymbolBehind(db, id);
    EXPECT_EQ(ReadCurrencyRecord(db, id)->placement, 2);
    // Starting from the stored row keeps its id, by which the update finds the row, and the fields
    // that are not meant to change.
    CurrencyRecord changed = *ReadCurrencyRecord(db, id);
    changed.placement = 1;
    changed.unitWords[0] = "Euro";
    EXPECT_TRUE(UpdateCurrencyRecord(db, changed));
    PlaceCurrencySymbolBehind(db, id); // only a symbol in front moves
    EXPECT_EQ(ReadCurrencyRecord(db, id)->placement, 1);
    EXPECT_EQ(ReadCurrencyRecord(db, id)->unitWords[0], "Euro");

    DeleteCurrencyRecord(db, id);
    EXPECT_FALSE(ReadCurrencyRecord(db, id));
    // No row has this id, so the update must report false instead of passing silently.
    changed.id = 1234;
    EXPECT_FALSE(UpdateCurrencyRecord(db, changed));
}

// The two gender columns may be absent, and both genders then read as 0. This differs from
// placement or unit1, whose absence raises DatabaseError in the next test.
TEST(ServiceRecords, ATableWithoutTheGenderColumnsReadsThemAsJudgedFromTheWords)
{
    SqliteDatabase db;
    MakeServiceTables(
        db,
        "CREATE TABLE currencyAll (id INTEGER PRIMARY KEY, lang INTEGER, symbol TEXT, unit1 TEXT, "
        "unit2 TEXT, unit3 TEXT, fraction1 TEXT, fraction2 TEXT, fraction3 TEXT, placement "
        "INTEGER);"
        "INSERT INTO currencyAll VALUES (1, 0, '£', 'pound', 'pounds', '', 'penny', 'pence', '', "
        "0)");
    const std::vector<CurrencyRecord> rows = ReadCurrencyRecords(db, 0);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].fractionWords[1], "pence");
    EXPECT_EQ(rows[0].unitGender, 0);
    EXPECT_EQ(rows[0].fractionGender, 0);
}

TEST(ServiceRecords, AMissingTableOrColumnIsToldNeverReadFromAnotherColumn)
{
    // None of these tables holds a row, so the error has to come from checking the table and its
    // columns, not from reading values. The third schema lacks unit1 but ends in an extra column:
    // it still has ten columns, and reading by position would take unit2 for unit1 unnoticed.
    struct MissingCase {
        const char* schema;
        const char* told;
    } cases[] = {
        {"CREATE TABLE other (a)", "currencyAll is missing"},
        {"CREATE TABLE currencyAll (id, lang, symbol, unit1, unit2, unit3, fraction1, fraction2, "
         "fraction3)",
         "no column placement"},
        {"CREATE TABLE currencyAll (id, lang, symbol, unit2, unit3, fraction1, fraction2, "
         "fraction3, placement, extra)",
         "no column unit1"},
    };
    // Each case needs its own database, because two of the schemas create a table of the same
    // name.
    for (const MissingCase& c : cases) {
        SqliteDatabase db;
        MakeServiceTables(db, c.schema);
        try {
            ReadCurrencyRecords(db, 0);
            // Reached only when the read did not throw. It records the failure and lets the
            // remaining cases run.
            ADD_FAILURE() << c.schema;
        } catch (const DatabaseError& e) {
            EXPECT_TRUE(e.Description().Contains(c.told)) << e.Description();
        }
    }
    SqliteDatabase names;
    MakeServiceTables(names, "CREATE TABLE names (uid TEXT)");
    EXPECT_THROW(ReadFirstNameRecords(names), DatabaseError);
    SqliteDatabase abbreviations;
    // The column holding the full form is present here; what is missing is uid, the one the short
    // form is looked up in.
    MakeServiceTables(abbreviations, "CREATE TABLE abbr (full TEXT, other TEXT)");
    EXPECT_THROW(ReadFullForm(abbreviations, "ООО"), DatabaseError);
}

TEST(ServiceRecords, FirstNamesAndAbbreviationsAreReadAndWrittenByName)
{
    SqliteDatabase db;
    MakeServiceTables(
        db, "CREATE TABLE names (gender INTEGER, uid TEXT);"
            "INSERT INTO names VALUES (1, 'АННА'), (2, 'ИВАН');"
            "CREATE TABLE abbr (full TEXT, uid TEXT);"
            "INSERT INTO abbr VALUES ('Общество с ограниченной ответственностью', 'ООО')");
    const std::vector<FirstNameRecord> names = ReadFirstNameRecords(db);
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0].name, wxString::FromUTF8("АННА"));
    EXPECT_EQ(names[0].gender, 1);
    EXPECT_EQ(ReadFirstNameGender(db, wxString::FromUTF8("ИВАН")), std::optional<int>(2));
    // The quotes belong to the name being looked up. Taken as SQL, the OR would hold for every row
    // and a gender would come back; taken as a value, it matches no name.
    EXPECT_FALSE(ReadFirstNameGender(db, "X' OR '1'='1"));

    // The order of these writes matters: ИВАН is stored with 2, so writing 2 alters nothing,
    // writing 3 changes the row, and САША, having no row yet, is added.
    EXPECT_EQ(WriteFirstNameGender(db, wxString::FromUTF8("ИВАН"), 2),
              FirstNameWrite::AlreadyThere);
    EXPECT_EQ(WriteFirstNameGender(db, wxString::FromUTF8("ИВАН"), 3), FirstNameWrite::Changed);
    EXPECT_EQ(WriteFirstNameGender(db, wxString::FromUTF8("САША"), 3), FirstNameWrite::Added);
    EXPECT_EQ(ReadFirstNameGender(db, wxString::FromUTF8("САША")), std::optional<int>(3));
    // Two rows from the schema plus САША make three; changing ИВАН added none.
    EXPECT_EQ(ReadFirstNameRecords(db).size(), 3u);

    EXPECT_EQ(ReadFullForm(db, wxString::FromUTF8("ООО")),
              wxString::FromUTF8("Общество с ограниченной ответственностью"));
    EXPECT_FALSE(ReadFullForm(db, wxString::FromUTF8("ЗАО")));
}

TEST(ServiceRecords, RecordLinksKeepOneRowPerOwnerAndTheirColumnsPlace)
{
    SqliteDatabase db;
    MakeServiceTables(
        db, "CREATE TABLE MSysl (own TEXT, sat TEXT, uid INTEGER, l0 INTEGER, l1 INTEGER, "
            "l2 INTEGER)");
    // The last argument is the column's place in the table, counted from 0: own, sat and uid take
    // 0 to 2, so 3 is l0, 4 is l1 and 5 is l2.
    EXPECT_FALSE(ReadRecordLink(db, "Client", "Bank", 13, 5));
    EXPECT_TRUE(WriteRecordLink(db, "Client", "Bank", 13, 5, 7));
    EXPECT_TRUE(WriteRecordLink(db, "Client", "Bank", 13, 5, 8));
    EXPECT_TRUE(WriteRecordLink(db, "Client", "Bank", 13, 3, 2));
    // The first write creates the row for this owner, the second replaces 7 with 8 in l2, and the
    // third fills l0 of the same row, so the count stays at 1.
    EXPECT_EQ(db.QueryValue("SELECT COUNT(*) FROM MSysl").AsLong(), 1);
    EXPECT_EQ(db.QueryValue("SELECT l2 FROM MSysl").AsLong(), 8);
    EXPECT_EQ(ReadRecordLink(db, "Client", "Bank", 13, 5), std::optional<std::int64_t>(8));
    EXPECT_EQ(ReadRecordLink(db, "Client", "Bank", 13, 3), std::optional<std::int64_t>(2));
    EXPECT_FALSE(ReadRecordLink(db, "Client", "Bank", 13, 4)) << "an empty link";
    // The row belongs to uid 13, so the same names with 12 find nothing.
    EXPECT_FALSE(ReadRecordLink(db, "Client", "Bank", 12, 5));
    EXPECT_FALSE(ReadRecordLink(db, "Client\" OR \"1\"=\"1", "Bank", 13, 5));
    // A link column past the row's end, or a place in front of the links, holds nothing.
    EXPECT_FALSE(WriteRecordLink(db, "Client", "Bank", 13, 6, 1));
    EXPECT_FALSE(WriteRecordLink(db, "Client", "Bank", 13, 2, 1));
    // Place 2 is the uid column itself: had the write above gone through, 13 would now be 1 and
    // the row would have lost its owner.
    EXPECT_EQ(db.QueryValue("SELECT uid FROM MSysl").AsLong(), 13);

    // Without the MSysl table both link calls answer false or empty and do not throw, unlike the
    // currency, name and abbreviation reads, which raise DatabaseError.
    SqliteDatabase none;
    MakeServiceTables(none, "CREATE TABLE other (a)");
    EXPECT_FALSE(WriteRecordLink(none, "Client", "Bank", 13, 3, 1));
    EXPECT_FALSE(ReadRecordLink(none, "Client", "Bank", 13, 3));
}

} // namespace
