// Tests of the Settings dialog's work: separators, samples, first names and currency rows.
#include "app/regional_settings.h"

#include <filesystem>
#include <unistd.h>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "app/currency_formats.h"
#include "core/app_options.h"
#include "core/globals.h"
#include "core/interview_view.h"
#include "core/program_settings.h"
#include "core/template_model.h"
#include "core/text_utils.h"
#include "declension/declension.h"
#include "platform/atomic_file.h"
#include "platform/database.h"
#include "tests/platform/temp_home.h"

using namespace varek;
namespace fs = std::filesystem;

namespace {

// A separator box keeps the character typed last, whatever the box showed.
TEST(SettingsNumbers, ASeparatorBoxKeepsTheCharacterTypedLast)
{
    const struct {
        const char* before;
        const char* after;
        const char* kept;
    } cases[] = {
        {",", ",'", "'"},
        {",", "',", "'"},
        {"", ".", "."},
        {".", "", ""},
        {",", " ", "<space>"},
        {",", ", ", "<space>"},
        {"<space>", "<space>.", "."},
        {"<space>", "<spac>", ""},
        {"<space>", "<space>", "<space>"},
        {".", ".abc", "c"},
        {"'", "'\u00a0", "\u00a0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SeparatorBoxText(wxString::FromUTF8(c.before), wxString::FromUTF8(c.after)),
                  wxString::FromUTF8(c.kept))
            << c.before << " -> " << c.after;
    }
}

TEST(SettingsNumbers, SeparatorsThatCannotBeUsedAreNamed)
{
    EXPECT_EQ(SeparatorProblem(L',', L'.'), "");
    EXPECT_EQ(SeparatorProblem(0, L','), "");
    EXPECT_EQ(SeparatorProblem(L'<', L','), "");
    EXPECT_EQ(SeparatorProblem(L',', 0), "The decimal symbol is empty: type or choose one.");
    EXPECT_EQ(SeparatorProblem(L',', L'7'), "The decimal symbol cannot be a letter or a digit.");
    EXPECT_EQ(SeparatorProblem(L'x', L'.'),
              "The digit grouping symbol cannot be a letter or a digit.");
    EXPECT_EQ(SeparatorProblem(L'.', L'.'),
              "The digit grouping symbol and the decimal symbol must differ.");
}

TEST(SettingsNumbers, SeparatorsAndSamples)
{
    EXPECT_EQ(SeparatorFromComboText(" <space> "), L'<');
    EXPECT_EQ(SeparatorFromComboText("  "), 0);
    EXPECT_EQ(ComboTextForSeparator(L'<'), "<space>");
    EXPECT_EQ(ComboTextForSeparator(0), "");

    AppOptions options;
    options.currencySymbol = "$";
    options.unitWord1 = "dollar";
    const struct {
        int placement;
        const char* grouping;
        const char* decimal;
        const char* one;
        const char* million;
    } cases[] = {
        {2, ",", ".", "1.01 $", "1,000,000.01 $"},
        {0, "<space>", ",", "$1,01", "$1 000 000,01"},
        {1, "", "", "1 01$", "1000000 01$"},
    };
    for (const auto& c : cases) {
        options.symbolPlacement = c.placement;
        const NumberSamples s = BuildNumberSamples(options, c.grouping, c.decimal);
        EXPECT_EQ(s.one, c.one);
        EXPECT_EQ(s.million, c.million);
        EXPECT_EQ(s.currencyLine, "dollar  ( $ )");
    }
}

// A service database made from the program's own initial data.
class ServiceDbTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("varek_dlg_serv_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        std::string sql;
        ASSERT_TRUE(ReadWholeFile(VAREK_SOURCE_DIR "/resources/sql/serv.sql", sql));
        ASSERT_TRUE(db.Open(wxString::FromUTF8((dir / "serv.mdb").string()),
                            SqliteDatabase::OpenMode::Create));
        ASSERT_EQ(sqlite3_exec(db.GetHandle(), sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    }
    void TearDown() override
    {
        db.Close();
        fs::remove_all(dir);
    }
    long Gender(const wxString& key)
    {
        return static_cast<long>(
            db.QueryValue("SELECT gender FROM names WHERE uid=?", {key}).AsLong());
    }

    fs::path dir;
    SqliteDatabase db;
};

TEST_F(ServiceDbTest, FirstNamesAreAddedChangedAndMatchedExactly)
{
    const wxString key = FirstNameKey("sasha petrov");
    EXPECT_EQ(key, "SASHA");
    EXPECT_EQ(AddOrChangeName(db, key, NameGenderCode::Female), NameOutcome::Added);
    EXPECT_EQ(Gender("SASHA"), 1);
    EXPECT_EQ(AddOrChangeName(db, key, NameGenderCode::Female), NameOutcome::AlreadyThere);
    EXPECT_EQ(AddOrChangeName(db, key, NameGenderCode::Male), NameOutcome::Changed);
    EXPECT_EQ(Gender("SASHA"), 2);

    // A typed name is a value, never SQL: a quote in it matches nothing and changes nothing.
    const long before = static_cast<long>(db.QueryValue("SELECT COUNT(*) FROM names").AsLong());
    const wxString hostile = "X\" OR \"1\"=\"1";
    EXPECT_EQ(AddOrChangeName(db, hostile, NameGenderCode::Unisex), NameOutcome::Added);
    EXPECT_EQ(db.QueryValue("SELECT COUNT(*) FROM names").AsLong(), before + 1);
    EXPECT_EQ(Gender("SASHA"), 2);
    // "Uid Smith" gives the key UID: one new row, no other row touched.
    EXPECT_EQ(AddOrChangeName(db, FirstNameKey("Uid Smith"), NameGenderCode::Male),
              NameOutcome::Added);
    EXPECT_EQ(db.QueryValue("SELECT COUNT(*) FROM names WHERE gender=2 AND uid='SASHA'").AsLong(),
              1);
}

TEST_F(ServiceDbTest, AnAddedFirstNameReachesTheDeclensionAtOnce)
{
    const auto previous = SetFirstNameTable(nullptr);
    // Both words end like a surname: only a known first name tells the order.
    const wxString name = wxString::FromUTF8("Ильвина Фомина");
    const wxString known = wxString::FromUTF8("Ильвины Фоминой");
    EXPECT_NE(DeclineFullName(name, FieldCaseCode::Genitive), known);
    EXPECT_EQ(AddOrChangeName(db, wxString::FromUTF8("ИЛЬВИНА"), NameGenderCode::Female),
              NameOutcome::Added);
    EXPECT_EQ(DeclineFullName(name, FieldCaseCode::Genitive), known);
    SetFirstNameTable(previous);
}

TEST_F(ServiceDbTest, CurrencyRowsAddEditDeleteAndChoose)
{
    const auto before = ListCurrencies(db);
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(before[0].text, "dollar  ( $ )");

    CurrencyFormatTexts t;
    t.symbol = "Kč";
    t.unit1 = "koruna";
    t.unit2 = "korunas";
    t.fraction1 = "haler";
    t.placement = 2;
    const long id = AddCurrency(db, t);
    ASSERT_GT(id, 0);
    auto after = ListCurrencies(db);
    ASSERT_EQ(after.size(), before.size() + 1);
    EXPECT_EQ(after.back().text, wxString::FromUTF8("koruna  ( Kč )"));

    t.unit1 = "crown";
    UpdateCurrency(db, id, t);
    CurrencyFormatTexts read;
    ASSERT_TRUE(ReadCurrency(db, id, read));
    EXPECT_EQ(read.unit1, "crown");
    EXPECT_EQ(read.placement, 2);

    AppOptions options;
    ASSERT_TRUE(ChooseCurrency(db, id, options));
    EXPECT_EQ(options.currencyId, id);
    EXPECT_EQ(options.unitWord1, "crown");
    EXPECT_EQ(options.symbolPlacement, 2);

    DeleteCurrency(db, id);
    EXPECT_EQ(ListCurrencies(db).size(), before.size());
    EXPECT_FALSE(ChooseCurrency(db, id, options));
}

// The genders the numerals agree with come with the chosen currency; words changed by the user
// leave the gender to the new words.
TEST_F(ServiceDbTest, CurrencyGendersComeWithTheCurrencyAndFollowChangedWords)
{
    const long rouble = 5;
    AppOptions options;
    ASSERT_TRUE(ChooseCurrency(db, rouble, options));
    EXPECT_EQ(options.unitWord1, wxString::FromUTF8("рубль"));
    EXPECT_EQ(options.unitGender, 1);
    EXPECT_EQ(options.fractionGender, 2);

    CurrencyFormatTexts t;
    ASSERT_TRUE(ReadCurrency(db, rouble, t));
    t.symbol = "kr";
    t.unit1 = wxString::FromUTF8("крона");
    UpdateCurrency(db, rouble, t);
    ASSERT_TRUE(ChooseCurrency(db, rouble, options));
    EXPECT_EQ(options.unitGender, 0) << "judged from the new words";
    EXPECT_EQ(options.fractionGender, 2) << "the hundredth's words did not change";
}

TEST(SettingsNames, GendersOfInterviewVariablesAndMessages)
{
    TemplateTree tree;
    TemplatePart* part = tree.parts.AddNew();
    TemplateGroup* a = part->groups.AddNew();
    VariableEdit(*a).SetValue("sasha Petrov");
    TemplateGroup* b = part->groups.AddNew();
    VariableEdit(*b).SetValue("Sashenka");
    TemplateGroup* nested = b->nested.parts.AddNew()->groups.AddNew();
    VariableEdit(*nested).SetValue("SASHA");
    SetVariableGenders(tree, "SASHA", NameGenderCode::Male);
    EXPECT_EQ(VariableView(*a).NameGender(), 2.0);
    EXPECT_EQ(VariableView(*b).NameGender(), 0.0);
    EXPECT_EQ(VariableView(*nested).NameGender(), 2.0);

    EXPECT_EQ(AddNameMessage("SASHA", NameOutcome::Added, NameGenderCode::Unisex),
              "Sasha (unisex) was added. Use this name in Dialog Box as Sasha (male) or SAsha "
              "(female).");
    EXPECT_EQ(AddNameMessage("IVAN", NameOutcome::AlreadyThere, NameGenderCode::Male),
              "Ivan (male) already exists.");
    EXPECT_EQ(AddNameMessage("ANNA", NameOutcome::Changed, kNameGenderUnspecified),
              "Anna (unknown) was changed.");
    EXPECT_EQ(AddNameMessage("A", NameOutcome::Added, NameGenderCode::Male), "Please type a name.");
    EXPECT_EQ(CurrencyAmountSample("$", 2, "1,000.01"), "1,000.01 $");
    EXPECT_EQ(CurrencyWordsSample("dollars", "cent"), "One thousand dollars and one cent");
}

} // namespace
