// Tests of the options' defaults and what stored values and the service database choose.
#include "core/app_options.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "core/program_settings.h"
#include "core/work_folders.h"
#include "platform/database.h"
#include "platform/messages.h"
#include "platform/settings_store.h"
#include "tests/platform/temp_home.h"

using varek::AppOptions;
using varek::ProgramSettings;

namespace {

// A fresh user whose current databases folder holds a small "serv.mdb".
class AppOptionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved = varek::g_WorkFolders.databases.current;
        folder = home.Text(home.Root()) + "/db/";
        std::filesystem::create_directories(home.Root() / "db");
        varek::g_WorkFolders.databases.current = folder;
    }
    void TearDown() override { varek::g_WorkFolders.databases.current = saved; }

    void MakeServ()
    {
        varek::SqliteDatabase db;
        ASSERT_TRUE(db.Open(folder + "serv.mdb", varek::SqliteDatabase::OpenMode::Create));
        db.Execute(
            "CREATE TABLE currencyAll (id INTEGER PRIMARY KEY AUTOINCREMENT, lang INTEGER,"
            " symbol TEXT, unit1 TEXT, unit2 TEXT, unit3 TEXT, fraction1 TEXT, fraction2 TEXT,"
            " fraction3 TEXT, placement INTEGER)");
        const char* rows[][10] = {
            {"3", "1", "?", "x", "x", "x", "x", "x", "x", "0"}, // another language: never read
            {"5", "0", "руб.", "рубль", "рублей", "рубля", "копейка", "копеек", "копейки", "2"},
            {"7", "0", "€", "euro", "euros", "", "cent", "cents", "", "1"},
        };
        for (const auto& row : rows) {
            varek::DbParams params;
            for (const char* value : row) {
                params.emplace_back(value);
            }
            db.Execute("INSERT INTO currencyAll VALUES (?,?,?,?,?,?,?,?,?,?)", params);
        }
    }

    std::uint32_t Dword(const char* name)
    {
        std::uint32_t value = 0;
        EXPECT_TRUE(
            varek::SettingsStore::Get().ReadDword(ProgramSettings::kSettingsKey, name, value))
            << name;
        return value;
    }
    wxString Text(const char* name)
    {
        wxString value = "<missing>";
        varek::SettingsStore::Get().ReadString(ProgramSettings::kSettingsKey, name, value);
        return value;
    }

    varek::testing::TempHome home;
    varek::RecordingMessageSink messages;
    wxString folder;
    wxString saved;
};

TEST_F(AppOptionsTest, EmptySettingsGiveTheDefaultsAndTheFirstCurrency)
{
    MakeServ();
    AppOptions options;
    options.Load();
    EXPECT_EQ(options.editorFontFace, "Calibri");
    EXPECT_EQ(options.editorFontSize, 14);
    EXPECT_EQ(options.structureFontFace, "Calibri");
    EXPECT_EQ(options.structureFontSize, 11);
    EXPECT_EQ(options.thousandsSeparator, L',');
    EXPECT_EQ(options.decimalSeparator, L'.');
    EXPECT_EQ(options.currencySymbol, wxString::FromUTF8("руб."));
    EXPECT_EQ(options.unitWord3, wxString::FromUTF8("рубля"));
    EXPECT_EQ(options.fractionWord2, wxString::FromUTF8("копеек"));
    EXPECT_EQ(options.symbolPlacement, 2);
    EXPECT_EQ(options.currencyId, 0);
    // The settings now hold what a first read leaves behind.
    EXPECT_EQ(Dword("EditorFontSize"), 1u);
    EXPECT_EQ(Dword("StructureFontSize"), 1u);
    EXPECT_EQ(Dword("DelThousand"), 1u);
    EXPECT_EQ(Dword("DelHundred"), 1u);
    EXPECT_EQ(Text("EditorFontFace"), "");
    EXPECT_EQ(Text("Currency"), "");

    options.Save();
    EXPECT_EQ(Text("EditorFontFace"), "Calibri");
    EXPECT_EQ(Dword("EditorFontSize"), 14u);
    EXPECT_EQ(Dword("StructureFontSize"), 11u);
    EXPECT_EQ(Dword("DelThousand"), 44u);
    EXPECT_EQ(Dword("DelHundred"), 46u);
    EXPECT_EQ(Text("Currency"), "0");
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(AppOptionsTest, StoredValuesChooseSeparatorsFontsAndCurrency)
{
    MakeServ();
    struct Case {
        const char* currency;
        std::uint32_t thousands;
        wchar_t expectedThousands;
        const char* expectedSymbol;
        int expectedId;
    } cases[] = {
        {"7", 32, L' ', "€", 7},
        {"5", 1, L',', "руб.", 5},
        {"99", 0, 0, "руб.", 99}, // an id naming no row keeps the id, takes the first row's words
        {"abc", 39, L'\'', "руб.", 0},
    };
    for (const Case& c : cases) {
        ProgramSettings reg;
        reg.SetString("Currency", c.currency);
        reg.SetDword("DelThousand", c.thousands);
        reg.SetDword("EditorFontSize", 9);
        reg.SetString("StructureFontFace", "DejaVu Sans");
        AppOptions options;
        options.Load();
        EXPECT_EQ(options.thousandsSeparator, c.expectedThousands) << c.currency;
        EXPECT_EQ(options.currencySymbol, wxString::FromUTF8(c.expectedSymbol)) << c.currency;
        EXPECT_EQ(options.currencyId, c.expectedId) << c.currency;
        EXPECT_EQ(options.editorFontSize, 9);
        EXPECT_EQ(options.structureFontFace, "DejaVu Sans");
    }
}

TEST_F(AppOptionsTest, WithoutAServiceDatabaseTheDollarDefaultsStay)
{
    AppOptions options;
    options.Load();
    EXPECT_EQ(options.currencySymbol, "$");
    EXPECT_EQ(options.unitWord2, "dollars");
    EXPECT_EQ(options.fractionWord1, "cent");
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_TRUE(messages.messages[0].StartsWith(
        "Can't open the database. The file \"" +
        wxString::FromUTF8((home.Root() / "db" / "serv.mdb").string()) + "\" is missing."))
        << messages.messages[0];
    options.Load();
    EXPECT_EQ(messages.messages.size(), 1u) << "told once";
    EXPECT_FALSE(std::filesystem::exists(home.Root() / "db" / "serv.mdb")); // never created

    std::FILE* file = std::fopen((home.Root() / "db" / "serv.mdb").c_str(), "w");
    std::fputs("not a database", file);
    std::fclose(file);
    options.Load();
    EXPECT_EQ(options.currencySymbol, "$");
    ASSERT_EQ(messages.messages.size(), 2u);
    EXPECT_TRUE(messages.messages[1].StartsWith(
        "Can't open the database. The file \"" +
        wxString::FromUTF8((home.Root() / "db" / "serv.mdb").string()) +
        "\" is damaged or is not a database file."))
        << messages.messages[1];
}

} // namespace
