// Tests of the desktop's regional formats taken on a first run and left alone afterwards.
#include "app/desktop_formats.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "core/app_options.h"
#include "core/date_picture.h"
#include "core/globals.h"
#include "core/program_settings.h"
#include "core/text_utils.h"
#include "core/work_folders.h"
#include "platform/atomic_file.h"
#include "platform/database.h"
#include "platform/messages.h"
#include "servicedb/service_database.h"
#include "tests/platform/temp_home.h"
#include "tests/support/limited_process.h"

namespace varek {
namespace {

// A new user whose service database is the shipped one: the first run reads the desktop's
// locale names into the settings, and the options and date pictures come from them.
class DesktopFormatsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const wxString folder = testing::TempHome::Text(home.Root()) + "/db/";
        std::filesystem::create_directories(home.Root() / "db");
        saved = g_WorkFolders.databases.current;
        g_WorkFolders.databases.current = folder;
        std::string sql;
        ASSERT_TRUE(ReadWholeFile(VAREK_SOURCE_DIR "/resources/sql/serv.sql", sql));
        SqliteDatabase db;
        ASSERT_TRUE(db.Open(folder + "serv.mdb", SqliteDatabase::OpenMode::Create));
        ASSERT_EQ(sqlite3_exec(db.GetHandle(), sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        savedOptions = g_AppOptions;
        g_LongDateFormat.clear();
        g_ShortDateFormat.clear();
    }
    void TearDown() override
    {
        g_WorkFolders.databases.current = saved;
        g_AppOptions = savedOptions;
        g_LongDateFormat.clear();
        g_ShortDateFormat.clear();
        SetUserLocale(DateLocale::English);
    }
    // Runs the first run's step under `environment` and loads what the program then uses.
    bool Start(const LocaleEnvironment& environment)
    {
        const bool taken = TakeDesktopFormatsOnFirstRun(environment, g_WorkFolders.GetServDbPath());
        const std::string& time = environment.Of("LC_TIME");
        SetUserLocale(DateLocaleOfEnvironment(time.c_str(), nullptr, nullptr));
        g_LongDateFormat.clear();
        g_ShortDateFormat.clear();
        g_AppOptions = AppOptions();
        g_AppOptions.Load();
        return taken;
    }

    testing::TempHome home;
    wxString saved;
    AppOptions savedOptions;
};

TEST_F(DesktopFormatsTest, AFirstRunTakesTheDesktopsDatesSeparatorsAndCurrency)
{
    struct Case {
        LocaleEnvironment environment;
        const char* shortPicture;
        const char* longPicture;
        wchar_t grouping;
        wchar_t decimal;
        const char* symbol;
        const char* unit;
    };
    const Case cases[] = {
        {{"", "", "", "", "de_DE.UTF-8"}, "dd.MM.yyyy", "d MMMM yyyy", L'.', L',', "€", "euro"},
        {{"", "", "", "", "ru_RU.UTF-8"},
         "dd.MM.yyyy",
         "d MMMM yyyy 'г.'",
         L'<',
         L',',
         "руб.",
         "рубль"},
        {{"", "", "", "", "fr_FR.UTF-8"}, "dd/MM/yyyy", "d MMMM yyyy", L'<', L',', "€", "euro"},
        {{"", "", "", "", "en_GB.UTF-8"}, "dd/MM/yyyy", "d MMMM yyyy", L',', L'.', "£", "pound"},
        // A currency the shipped table lacks is added to it.
        {{"", "", "", "", "de_CH.UTF-8"}, "dd.MM.yyyy", "d MMMM yyyy", L'\'', L'.', "CHF", "franc"},
        // Each category from its own variable, LANG for the rest; LC_ALL above them all.
        {{"", "de_AT.UTF-8", "", "ru_RU.UTF-8", "en_US.UTF-8"},
         "dd.MM.yyyy",
         "d MMMM yyyy",
         L',',
         L'.',
         "руб.",
         "рубль"},
        {{"pl_PL.UTF-8", "en_US.UTF-8", "en_US.UTF-8", "en_US.UTF-8", "en_US.UTF-8"},
         "dd.MM.yyyy",
         "d MMMM yyyy",
         L'<',
         L',',
         "zł",
         "zloty"},
        // A locale that names no language keeps the program's own defaults.
        {{"", "", "", "", "C.UTF-8"}, "M/d/yyyy", "dddd, MMMM d, yyyy", L',', L'.', "$", "dollar"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.environment.lang + " " + c.environment.all);
        testing::TempHome fresh; // no settings yet
        Start(c.environment);
        EXPECT_EQ(GetDateFormatPicture(DatePictureForm::Short), wxString::FromUTF8(c.shortPicture));
        EXPECT_EQ(GetDateFormatPicture(DatePictureForm::Long), wxString::FromUTF8(c.longPicture));
        EXPECT_EQ(g_AppOptions.thousandsSeparator, c.grouping);
        EXPECT_EQ(g_AppOptions.decimalSeparator, c.decimal);
        EXPECT_EQ(g_AppOptions.currencySymbol, wxString::FromUTF8(c.symbol));
        EXPECT_EQ(g_AppOptions.unitWord1, wxString::FromUTF8(c.unit));
    }
}

TEST_F(DesktopFormatsTest, SettingsAlreadyStoredStayWhateverTheDesktopSays)
{
    ASSERT_TRUE(Start({"", "", "", "", "ru_RU.UTF-8"}));
    g_AppOptions.Save(); // as the program closes
    EXPECT_FALSE(Start({"", "", "", "", "de_DE.UTF-8"}));
    EXPECT_EQ(GetDateFormatPicture(DatePictureForm::Short), "dd.MM.yyyy");
    EXPECT_EQ(g_AppOptions.thousandsSeparator, L'<');
    EXPECT_EQ(g_AppOptions.currencySymbol, wxString::FromUTF8("руб."));

    // A user of many runs who never opened Settings: the separators the program stored keep.
    testing::TempHome older;
    ProgramSettings().SetDword("DelThousand", 1);
    EXPECT_FALSE(Start({"", "", "", "", "ru_RU.UTF-8"}));
    EXPECT_EQ(g_AppOptions.thousandsSeparator, L',');
    EXPECT_EQ(GetDateFormatPicture(DatePictureForm::Short), "dd.MM.yyyy"); // the locale's own
}

// A service database the user cannot write: the first run's currency is told once (the file
// and why), the dates and separators are still taken, and a currency whose row could not be
// added is not stored as a setting. Run by a user without an administrator's rights, to whom
// no file is read-only.
TEST_F(DesktopFormatsTest, AServiceDatabaseThatCannotBeWrittenIsToldAndNoRowIsPretended)
{
    struct Case {
        const char* locale;
        bool currencyStored; // the row was there already
        bool told;           // a write was refused (the row added, the euro's place changed)
    };
    const Case cases[] = {
        {"de_CH.UTF-8", false, true}, {"fr_FR.UTF-8", true, true}, {"ru_RU.UTF-8", true, false}};
    const wxString serv = g_WorkFolders.GetServDbPath();
    std::filesystem::permissions(serv.utf8_string(), std::filesystem::perms::owner_read |
                                                         std::filesystem::perms::group_read |
                                                         std::filesystem::perms::others_read);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        testing::TempHome fresh; // no settings yet
        for (const auto& root : {fresh.Root(), home.Root()}) {
            std::filesystem::permissions(root, std::filesystem::perms::all);
            for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
                if (entry.is_directory()) {
                    std::filesystem::permissions(entry.path(), std::filesystem::perms::all);
                }
            }
        }
        const testing::ProcessEnd end = testing::RunLimited([&] {
            if (::getuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
                return 10;
            }
            ForgetServiceDatabaseTroubles();
            RecordingMessageSink messages;
            if (!TakeDesktopFormatsOnFirstRun({"", "", "", "", c.locale}, serv)) {
                return 11;
            }
            ProgramSettings settings;
            wxString text;
            if (!settings.ReadString(ProgramSettings::kSettingsKey, "ShortDateFormat", text)) {
                return 12; // the dates were not taken
            }
            if (settings.ReadString(ProgramSettings::kSettingsKey, "Currency", text) !=
                c.currencyStored) {
                return 13;
            }
            if (messages.messages.size() != (c.told ? 1u : 0u)) {
                return 20 + static_cast<int>(messages.messages.size());
            }
            if (c.told && (!messages.messages[0].Contains(serv) ||
                           !messages.messages[0].Contains("read-only"))) {
                return 14;
            }
            return 0;
        });
        EXPECT_TRUE(end.Succeeded()) << end.Describe();
    }
}

TEST(DesktopFormats, LocaleNamesAreReadByLanguageAndTerritory)
{
    EXPECT_EQ(ParseLocaleName("de_CH.UTF-8@euro").language, "de");
    EXPECT_EQ(ParseLocaleName("de_CH.UTF-8@euro").territory, "CH");
    EXPECT_EQ(ParseLocaleName("ru").territory, "");
    for (const char* none : {"C", "POSIX", "C.UTF-8", "", "12_34"}) {
        EXPECT_EQ(ParseLocaleName(none).language, "") << none;
        EXPECT_FALSE(DatesOfLocale(none)) << none;
    }
    // A territory the language has no row of takes the language's formats.
    EXPECT_EQ(DatesOfLocale("de_LU.UTF-8")->shortPicture, "dd.MM.yyyy");
    EXPECT_EQ(CurrencyOfLocale("de_LU.UTF-8")->code, std::string("EUR"));
    EXPECT_FALSE(CurrencyOfLocale("de")); // no territory, no currency
    EXPECT_FALSE(DatesOfLocale("xx_XX"));
    // Every picture of the table can be used.
    for (const char* locale : {"en_US", "ru_RU", "hu_HU", "fi_FI", "ja_JP", "nl_NL", "sv_SE"}) {
        EXPECT_EQ(DatePictureProblem(DatesOfLocale(locale)->shortPicture), "") << locale;
        EXPECT_EQ(DatePictureProblem(DatesOfLocale(locale)->longPicture), "") << locale;
    }
}

} // namespace
} // namespace varek
