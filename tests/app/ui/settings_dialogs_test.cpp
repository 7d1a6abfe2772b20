#include <filesystem>
#include <unistd.h>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <wx/listbox.h>
#include <wx/spinctrl.h>

#include "app/ui/currency_format_dialog.h"
#include "app/ui/currency_list_dialog.h"
#include "app/ui/first_name_added_dialog.h"
#include "app/ui/settings_dialog.h"
#include "app/ui/window_fonts_dialog.h"
#include "core/app_options.h"
#include "core/date_picture.h"
#include "core/globals.h"
#include "core/program_settings.h"
#include "core/services.h"
#include "core/template_model.h"
#include "core/text_utils.h"
#include "core/work_folders.h"
#include "platform/atomic_file.h"
#include "platform/database.h"
#include "platform/messages.h"
#include "tests/platform/temp_home.h"
#include "tests/support/dialog_driving.h"

using namespace varek;
using varek::testing::Click;
using varek::testing::TextOf;
using varek::testing::Type;
namespace fs = std::filesystem;

namespace {

// A user with a service database made from the program's initial data in the current
// databases folder, and the dollar options.
class SettingsDialogsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetUserLocale(DateLocale::English);
        g_LongDateFormat.clear();
        g_ShortDateFormat.clear();
        const wxString folder = varek::testing::TempHome::Text(home.Root()) + "/db/";
        fs::create_directories(home.Root() / "db");
        savedDatabases = g_WorkFolders.databases.current;
        g_WorkFolders.databases.current = folder;
        std::string sql;
        ASSERT_TRUE(ReadWholeFile(VAREK_SOURCE_DIR "/resources/sql/serv.sql", sql));
        ASSERT_TRUE(db.Open(folder + "serv.mdb", SqliteDatabase::OpenMode::Create));
        ASSERT_EQ(sqlite3_exec(db.GetHandle(), sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        savedOptions = g_AppOptions;
        g_AppOptions = AppOptions();
    }
    void TearDown() override
    {
        db.Close();
        g_WorkFolders.databases.current = savedDatabases;
        g_AppOptions = savedOptions;
        g_LongDateFormat.clear();
        g_ShortDateFormat.clear();
    }

    varek::testing::TempHome home;
    SqliteDatabase db;
    wxString savedDatabases;
    AppOptions savedOptions;
};

TEST_F(SettingsDialogsTest, CurrencyFormatSamplesAndEmptySymbol)
{
    CurrencyFormatTexts t;
    t.symbol = "$";
    t.unit2 = "dollars";
    t.fraction1 = "cent";
    t.placement = 2;
    CurrencyFormatDialog dlg(t, "1,000.01", nullptr);
    EXPECT_EQ(TextOf(dlg, CurrencyFormatDialog::kIdAmountSample), "1,000.01 $");
    EXPECT_EQ(TextOf(dlg, CurrencyFormatDialog::kIdWordsSample),
              "One thousand dollars and one cent");
    EXPECT_FALSE(dlg.FindWindow(CurrencyFormatDialog::kIdUnit3)->IsShown());
    Click(dlg, CurrencyFormatDialog::kIdBefore);
    Type(dlg, CurrencyFormatDialog::kIdSymbol, "USD ");
    EXPECT_EQ(TextOf(dlg, CurrencyFormatDialog::kIdAmountSample), "USD 1,000.01");
    Click(dlg, wxID_OK);
    EXPECT_EQ(dlg.GetReturnCode(), wxID_OK);
    EXPECT_EQ(dlg.GetTexts().symbol, "USD");
    EXPECT_EQ(dlg.GetTexts().placement, 0);

    CurrencyFormatDialog empty(t, "1.01", nullptr);
    Type(empty, CurrencyFormatDialog::kIdSymbol, "  ");
    Click(empty, wxID_OK);
    EXPECT_EQ(empty.GetReturnCode(), wxID_CANCEL);
    EXPECT_EQ(empty.GetTexts().symbol, "$");
}

TEST_F(SettingsDialogsTest, CurrencyListNewChooseAndDelete)
{
    AppOptions options;
    CurrencyListDialog dlg("1,000.01", db, options, nullptr);
    wxListBox* list = dlg.GetList();
    const unsigned before = list->GetCount();
    ASSERT_GT(before, 0u);
    EXPECT_EQ(list->GetString(0), "dollar  ( $ )");
    EXPECT_FALSE(dlg.FindWindow(CurrencyListDialog::kIdEdit)->IsEnabled());

    dlg.editCurrency = [](CurrencyFormatTexts& t) {
        t.symbol = "Fr";
        t.unit1 = "franc";
        t.placement = 2;
        return true;
    };
    Click(dlg, CurrencyListDialog::kIdNew);
    ASSERT_EQ(list->GetCount(), before + 1);
    EXPECT_EQ(list->GetStringSelection(), "franc  ( Fr )");
    EXPECT_TRUE(dlg.FindWindow(CurrencyListDialog::kIdDelete)->IsEnabled());

    Click(dlg, wxID_OK);
    EXPECT_EQ(dlg.GetReturnCode(), wxID_OK);
    EXPECT_EQ(options.currencySymbol, "Fr");
    EXPECT_EQ(options.symbolPlacement, 2);

    RecordingMessageSink sink;
    sink.answers = {Answer::No, Answer::Yes};
    Click(dlg, CurrencyListDialog::kIdDelete);
    EXPECT_EQ(list->GetCount(), before + 1);
    list->SetSelection(static_cast<int>(before));
    Click(dlg, CurrencyListDialog::kIdDelete);
    EXPECT_EQ(list->GetCount(), before);
    ASSERT_EQ(sink.questions.size(), 2u);
    EXPECT_EQ(sink.questions[0], "Do you want to delete this item?");
}

TEST_F(SettingsDialogsTest, AddNameText)
{
    FirstNameAddedDialog dlg("SASHA", NameOutcome::Added, NameGenderCode::Unisex, nullptr);
    wxString text = TextOf(dlg, FirstNameAddedDialog::kIdText);
    text.Replace("\n", " "); // the label is wrapped to the dialog's width
    EXPECT_EQ(text,
              "Sasha (unisex) was added. Use this name in Dialog Box as Sasha (male) or SAsha "
              "(female).");
    EXPECT_EQ(dlg.GetTitle(), "Varekdocs");
}

TEST_F(SettingsDialogsTest, SettingsShowSamplesStoreNamesAndSave)
{
    TemplateTree interview;
    TemplateGroup* variable = interview.parts.AddNew()->groups.AddNew();
    variable->format.text = "Sasha Petrova";
    g_AppOptions.currencySymbol = "$";
    g_AppOptions.unitWord1 = "dollar";
    g_AppOptions.symbolPlacement = 2;
    g_AppOptions.thousandsSeparator = L'<';
    g_AppOptions.decimalSeparator = L',';

    SettingsDialog dlg(&interview, nullptr);
    ASSERT_TRUE(dlg.HasServiceDatabase());
    EXPECT_EQ(TextOf(dlg, SettingsDialog::kIdGrouping), "<space>");
    EXPECT_EQ(TextOf(dlg, SettingsDialog::kIdSampleMillion), "1 000 000,01 $");
    EXPECT_EQ(TextOf(dlg, SettingsDialog::kIdCurrencyLine), "dollar  ( $ )");
    EXPECT_EQ(TextOf(dlg, SettingsDialog::kIdLongDate),
              DefaultDatePicture(DateLocale::English, true));
    EXPECT_EQ(TextOf(dlg, SettingsDialog::kIdLongSample),
              FormatDatePicture(OleDateTime::Now(), DefaultDatePicture(DateLocale::English, true),
                                DateLocale::English));
    Type(dlg, SettingsDialog::kIdGrouping, ",");
    Type(dlg, SettingsDialog::kIdDecimal, ".");
    EXPECT_EQ(TextOf(dlg, SettingsDialog::kIdSampleThousand), "1,000.01 $");

    wxString sample;
    dlg.chooseCurrency = [&sample](const wxString& s) {
        sample = s;
        g_AppOptions.currencySymbol = "€";
        return true;
    };
    Click(dlg, SettingsDialog::kIdChooseCurrency);
    EXPECT_EQ(sample, "1,000.01");
    EXPECT_EQ(TextOf(dlg, SettingsDialog::kIdSampleOne), wxString::FromUTF8("1.01 €"));

    std::vector<NameOutcome> outcomes;
    dlg.showNameResult = [&outcomes](const wxString& key, NameOutcome o, NameGenderCode) {
        EXPECT_EQ(key, "SASHA");
        outcomes.push_back(o);
    };
    Type(dlg, SettingsDialog::kIdName, "sasha petrova");
    Click(dlg, SettingsDialog::kIdFemale);
    Click(dlg, SettingsDialog::kIdAddName);
    Click(dlg, SettingsDialog::kIdAddName);
    Click(dlg, SettingsDialog::kIdMale);
    Click(dlg, SettingsDialog::kIdAddName);
    EXPECT_EQ(outcomes, (std::vector<NameOutcome>{NameOutcome::Added, NameOutcome::AlreadyThere,
                                                  NameOutcome::Changed}));
    EXPECT_EQ(variable->format.indent, 2.0);

    auto* shortDates = static_cast<wxComboBox*>(dlg.FindWindow(SettingsDialog::kIdShortDate));
    const wxString lastShort = LocaleDatePictures(DateLocale::English, false).back();
    shortDates->SetSelection(shortDates->FindString(lastShort, true));
    Click(dlg, wxID_OK);
    EXPECT_EQ(g_ShortDateFormat, lastShort);
    EXPECT_EQ(ProgramSettings().GetString("ShortDateFormat"), lastShort);
    EXPECT_EQ(g_AppOptions.thousandsSeparator, L',');
    EXPECT_EQ(ProgramSettings().GetDword("DelHundred"), static_cast<std::uint32_t>(L'.'));
}

TEST_F(SettingsDialogsTest, TypedDatePictureIsPreviewedKeptAndShownAgain)
{
    const wxString typed = "dd/MM/yyyy";
    {
        SettingsDialog dlg(nullptr, nullptr);
        Type(dlg, SettingsDialog::kIdShortDate, typed);
        // The sample follows typing.
        EXPECT_EQ(TextOf(dlg, SettingsDialog::kIdShortSample),
                  FormatDatePicture(OleDateTime::Now(), typed, DateLocale::English));
        Click(dlg, wxID_OK);
        EXPECT_EQ(dlg.GetReturnCode(), wxID_OK);
    }
    EXPECT_EQ(ProgramSettings().GetString("ShortDateFormat"), typed);
    g_ShortDateFormat.clear(); // as after a new start
    EXPECT_EQ(GetDateFormatPicture(0), typed);
    SettingsDialog again(nullptr, nullptr);
    EXPECT_EQ(TextOf(again, SettingsDialog::kIdShortDate), typed);
}

TEST_F(SettingsDialogsTest, UnusableDatePictureIsRefusedWithItsReason)
{
    struct Case {
        const char* typed;
        const char* reason;
    };
    const Case cases[] = {
        {"abc", "No day (d), month (M) or year (y)."},
        {"dd 'of MMMM yyyy", "A quote (') is not closed."},
        {"", "The format is empty."},
    };
    for (const Case& c : cases) {
        RecordingMessageSink sink;
        SettingsDialog dlg(nullptr, nullptr);
        Type(dlg, SettingsDialog::kIdLongDate, c.typed);
        EXPECT_EQ(TextOf(dlg, SettingsDialog::kIdLongSample), c.reason) << c.typed;
        Click(dlg, wxID_OK);
        EXPECT_NE(dlg.GetReturnCode(), wxID_OK) << c.typed;
        ASSERT_EQ(sink.messages.size(), 1u) << c.typed;
        EXPECT_EQ(sink.messages[0], wxString("The long date format cannot be used: ") + c.reason);
        EXPECT_EQ(ProgramSettings().GetString("LongDateFormat"), "") << c.typed;
    }
}

TEST_F(SettingsDialogsTest, DefaultsPutBackTheRegionalSettings)
{
    g_AppOptions.thousandsSeparator = L'<';
    g_AppOptions.decimalSeparator = L',';
    g_AppOptions.currencySymbol = "CHF";
    g_AppOptions.unitWord1 = "franc";
    g_AppOptions.symbolPlacement = 2;
    g_AppOptions.currencyId = 7;
    g_LongDateFormat = "d MMMM, yyyy";
    g_ShortDateFormat = "dd/MM/yyyy";

    SettingsDialog dlg(nullptr, nullptr);
    EXPECT_EQ(TextOf(dlg, SettingsDialog::kIdSampleThousand), "1 000,01 CHF");
    Click(dlg, SettingsDialog::kIdDefaults);
    EXPECT_EQ(TextOf(dlg, SettingsDialog::kIdGrouping), ",");
    EXPECT_EQ(TextOf(dlg, SettingsDialog::kIdDecimal), ".");
    EXPECT_EQ(TextOf(dlg, SettingsDialog::kIdSampleThousand), "$1,000.01");
    EXPECT_EQ(TextOf(dlg, SettingsDialog::kIdCurrencyLine), "dollar  ( $ )");
    EXPECT_EQ(TextOf(dlg, SettingsDialog::kIdLongDate),
              DefaultDatePicture(DateLocale::English, true));
    EXPECT_EQ(TextOf(dlg, SettingsDialog::kIdShortDate),
              DefaultDatePicture(DateLocale::English, false));
    // Nothing is stored before OK.
    EXPECT_EQ(g_AppOptions.currencySymbol, "CHF");
    Click(dlg, wxID_OK);
    EXPECT_EQ(g_AppOptions.thousandsSeparator, L',');
    EXPECT_EQ(g_AppOptions.decimalSeparator, L'.');
    EXPECT_EQ(g_AppOptions.currencySymbol, "$");
    EXPECT_EQ(g_AppOptions.unitWord2, "dollars");
    EXPECT_EQ(g_AppOptions.symbolPlacement, 0);
    EXPECT_EQ(g_AppOptions.currencyId, 1);
    EXPECT_EQ(g_ShortDateFormat, DefaultDatePicture(DateLocale::English, false));
    EXPECT_EQ(ProgramSettings().GetString("LongDateFormat"),
              DefaultDatePicture(DateLocale::English, true));
}

TEST_F(SettingsDialogsTest, WithoutServiceDatabaseEverySettingIsDisabled)
{
    db.Close();
    fs::remove(home.Root() / "db" / "serv.mdb");
    SettingsDialog dlg(nullptr, nullptr);
    EXPECT_FALSE(dlg.HasServiceDatabase());
    for (int id :
         {SettingsDialog::kIdShortDate, SettingsDialog::kIdLongDate, SettingsDialog::kIdGrouping,
          SettingsDialog::kIdAddName, SettingsDialog::kIdChooseCurrency}) {
        EXPECT_FALSE(dlg.FindWindow(id)->IsEnabled()) << id;
    }
    EXPECT_EQ(TextOf(dlg, SettingsDialog::kIdLongSample), "");
}

TEST_F(SettingsDialogsTest, WindowFonts)
{
    // The installed families the font boxes list.
    struct TwoFonts : Services {
        std::vector<wxString> InstalledFontFaces() const override
        {
            return {"DejaVu Sans", "DejaVu Serif"};
        }
    };
    ScopedServices<TwoFonts> fonts;
    AppOptions options;
    options.editorFontFace = "DejaVu Serif";
    options.editorFontSize = 14;
    options.structureFontFace = "DejaVu Sans";
    options.structureFontSize = 11;
    {
        WindowFontsDialog dlg(nullptr, options);
        EXPECT_EQ(TextOf(dlg, WindowFontsDialog::kIdTextFace), "DejaVu Serif");
        EXPECT_EQ(dlg.FindWindow(1053)->GetBackgroundColour(), wxColour(145, 0, 0));
        Type(dlg, WindowFontsDialog::kIdStructureFace, "A face that is not installed at all here");
        static_cast<wxSpinCtrl*>(dlg.FindWindow(WindowFontsDialog::kIdTextSize))->SetValue(18);
        Click(dlg, wxID_OK);
    }
    EXPECT_EQ(options.structureFontFace, "A face that is not installed at"); // 31 characters
    EXPECT_EQ(options.editorFontSize, 18);
    EXPECT_EQ(options.editorFontFace, "DejaVu Serif");
}

} // namespace
