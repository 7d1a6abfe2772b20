// Tests of currencies in words, missing files and abbreviations.
#include "language/currency.h"

#include <filesystem>
#include <unistd.h>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "language/abbreviations.h"
#include "language/number_words_en.h"
#include "language/number_words_ru.h"
#include "platform/atomic_file.h"
#include "platform/database.h"
#include "platform/messages.h"
#include "servicedb/service_database.h"

using namespace varek;
namespace fs = std::filesystem;

namespace {

// A service database built from the program's own initial data.
class ServiceDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ForgetServiceDatabaseTroubles();
        dir = fs::temp_directory_path() / ("varek_currency_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        path = wxString::FromUTF8((dir / "serv.mdb").string());
        std::string sql;
        ASSERT_TRUE(ReadWholeFile(VAREK_SOURCE_DIR "/resources/sql/serv.sql", sql));
        SqliteDatabase db;
        ASSERT_TRUE(db.Open(path, SqliteDatabase::OpenMode::Create));
        ASSERT_EQ(sqlite3_exec(db.GetHandle(), sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path dir;
    wxString path;
};

TEST_F(ServiceDatabaseTest, CurrenciesInWordsInBothLanguages)
{
    CurrencyTable table;
    wxString error;
    ASSERT_TRUE(table.Load(path, 0, &error)) << error;
    ASSERT_FALSE(table.IsEmpty());

    const NumberFormat format;
    const struct {
        int id;
        bool russian;
        const char* amount;
        const char* words;
        const char* withSymbol;
    } cases[] = {
        {1, false, "1.01", "one dollar and one cent", "$1.01"},
        {1, false, "2.50", "two dollars and fifty cents", "$2.50"},
        {2, false, "1.01", "one euro and one cent", "€1.01"},
        {2, false, "21", "twenty-one euros", "€21.00"},
        {4, false, "1.01", "one ruble and one kopeck", "1.01&nbsp;₽"},
        {4, false, "1000.99", "one thousand rubles and ninety-nine kopecks", "1,000.99&nbsp;₽"},
        {5, true, "1.01", "один рубль одна копейка", "1.01&nbsp;руб."},
        {5, true, "22.22", "двадцать два рубля двадцать две копейки", "22.22&nbsp;руб."},
        {5, true, "5.05", "пять рублей пять копеек", "5.05&nbsp;руб."},
        {6, true, "1.01", "один доллар один цент", "$1.01"},
        {6, true, "2.02", "два доллара два цента", "$2.02"},
        {6, true, "11.11", "одиннадцать долларов одиннадцать центов", "$11.11"},
        {7, true, "1.01", "один евро один цент", "1.01&nbsp;€"},
        {7, true, "3.03", "три евро три цента", "3.03&nbsp;€"},
        {9, true, "1", "одна гривна", "1.00&nbsp;грн."},
        {9, true, "2.02", "две гривны две копейки", "2.02&nbsp;грн."},
        // The crown is feminine by the table, its heller masculine.
        {12, true, "1.01", "одна крона один геллер", "1.01&nbsp;Kč"},
        {12, true, "22.02", "двадцать две кроны два геллера", "22.02&nbsp;Kč"},
    };
    for (const auto& c : cases) {
        const CurrencyRow* row = table.Find(c.id);
        ASSERT_NE(row, nullptr);
        ASSERT_EQ(row->id, c.id);
        const wxString words =
            c.russian ? RussianAmountInWords(c.amount, kAmountMoney, format, row->format)
                      : EnglishAmountInWords(c.amount, kAmountMoney, format, row->format);
        EXPECT_EQ(words, wxString::FromUTF8(c.words)) << c.id << " " << c.amount;
        EXPECT_EQ(FormatCurrency(c.amount, format, row->format), wxString::FromUTF8(c.withSymbol))
            << c.id << " " << c.amount;
    }
    // An id naming no row gives the first row; another language has its own rows.
    EXPECT_EQ(table.Find(999)->id, table.Rows().front().id);
    CurrencyTable other;
    ASSERT_TRUE(other.Load(path, 42));
    EXPECT_TRUE(other.IsEmpty());
    EXPECT_EQ(other.Find(1), nullptr);
}

TEST_F(ServiceDatabaseTest, MissingAndBrokenFiles)
{
    RecordingMessageSink messages;
    CurrencyTable table;
    wxString missingError;
    EXPECT_FALSE(table.Load(wxString::FromUTF8((dir / "none.mdb").string()), 0, &missingError));
    EXPECT_NE(missingError.Find("is missing"), wxNOT_FOUND) << missingError;
    EXPECT_TRUE(table.IsEmpty());

    const wxString broken = wxString::FromUTF8((dir / "broken.mdb").string());
    ASSERT_TRUE(WriteFileAtomically(broken, std::string(2048, 'x')));
    wxString error;
    EXPECT_FALSE(table.Load(broken, 0, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(table.IsEmpty());
}

TEST_F(ServiceDatabaseTest, AbbreviationsAreLookedUpWithBoundValues)
{
    RecordingMessageSink messages;
    SetAbbreviationDatabase(path);
    EXPECT_EQ(LookUpAbbreviation(wxString::FromUTF8("ООО")),
              wxString::FromUTF8("Общество с ограниченной ответственностью"));
    EXPECT_EQ(LookUpAbbreviation("XYZ"), "XYZ");
    // A quote in the text is a value, never SQL.
    EXPECT_EQ(LookUpAbbreviation("\" OR 1=1 --"), "\" OR 1=1 --");
    EXPECT_EQ(LookUpAbbreviation("' OR '1'='1"), "' OR '1'='1");

    // Answers are kept: a later change of the file is not asked again during the run.
    {
        SqliteDatabase db;
        ASSERT_TRUE(db.Open(path));
        db.Execute("UPDATE abbr SET uid = 'changed' WHERE uid = ?", {wxString::FromUTF8("ООО")});
    }
    EXPECT_EQ(LookUpAbbreviation(wxString::FromUTF8("ООО")),
              wxString::FromUTF8("Общество с ограниченной ответственностью"));

    EXPECT_TRUE(messages.messages.empty());
    // A missing file is told once, however often it is asked.
    SetAbbreviationDatabase(wxString::FromUTF8((dir / "none.mdb").string()));
    EXPECT_EQ(LookUpAbbreviation(wxString::FromUTF8("ООО")), wxString::FromUTF8("ООО"));
    EXPECT_EQ(LookUpAbbreviation(wxString::FromUTF8("ЗАО")), wxString::FromUTF8("ЗАО"));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_NE(messages.messages[0].Find("is missing"), wxNOT_FOUND) << messages.messages[0];
    SetAbbreviationDatabase(wxString());
}

} // namespace
