// Tests of the Settings dialog: samples, date pictures, defaults and the desktop's formats.
#include "app/ui/settings_dialog.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <filesystem>
#include <unistd.h>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <wx/listbox.h>
#include <wx/spinctrl.h>
#include <wx/uiaction.h>

#include "app/desktop_formats.h"
#include "core/app_options.h"
#include "core/date_picture.h"
#include "core/globals.h"
#include "core/interview_view.h"
#include "core/program_settings.h"
#include "core/services.h"
#include "core/template_model.h"
#include "core/text_utils.h"
#include "core/work_folders.h"
#include "databases/data_paths.h"
#include "databases/ui/data_files_dialog.h"
#include "platform/atomic_file.h"
#include "platform/database.h"
#include "platform/messages.h"
#include "servicedb/service_database.h"
#include "tests/app/ui/service_database_fixture.h"
#include "tests/interview/ui/ui_script.h"
#include "tests/platform/temp_home.h"
#include "tests/support/dialog_driving.h"
#include "tests/support/event_pump.h"

using namespace varek;
using varek::testing::Click;
using varek::testing::TextOf;
using varek::testing::Type;
namespace fs = std::filesystem;

namespace {

class SettingsDialogTest : public varek::testing::ServiceDatabaseFixture {};

// The desktop's locale variables for one test: `lang` in LANG, the others unset.
class DesktopLocale {
public:
    explicit DesktopLocale(const char* lang)
    {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            saved.emplace_back(name,
                               value != nullptr ? std::optional<std::string>(value) : std::nullopt);
            ::unsetenv(name);
        }
        ::setenv("LANG", lang, 1);
    }
    ~DesktopLocale()
    {
        for (const auto& [name, value] : saved) {
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
    }

private:
    static constexpr const char* kNames[] = {"LC_ALL", "LC_TIME", "LC_NUMERIC", "LC_MONETARY",
                                             "LANG"};
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

TEST_F(SettingsDialogTest, SettingsShowSamplesStoreNamesAndSave)
{
    TemplateTree interview;
    TemplateGroup* variable = interview.parts.AddNew()->groups.AddNew();
    VariableEdit(*variable).SetValue("Sasha Petrova");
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
              DefaultDatePicture(DateLocale::English, DatePictureForm::Long));
    EXPECT_EQ(TextOf(dlg, SettingsDialog::kIdLongSample),
              FormatDatePicture(OleDateTime::Now(),
                                DefaultDatePicture(DateLocale::English, DatePictureForm::Long),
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
    EXPECT_EQ(VariableView(*variable).NameGender(), 2.0);

    auto* shortDates = static_cast<wxComboBox*>(dlg.FindWindow(SettingsDialog::kIdShortDate));
    const wxString lastShort =
        LocaleDatePictures(DateLocale::English, DatePictureForm::Short).back();
    shortDates->SetSelection(shortDates->FindString(lastShort, true));
    Click(dlg, wxID_OK);
    EXPECT_EQ(g_ShortDateFormat, lastShort);
    EXPECT_EQ(ProgramSettings().GetString("ShortDateFormat"), lastShort);
    EXPECT_EQ(g_AppOptions.thousandsSeparator, L',');
    EXPECT_EQ(ProgramSettings().GetDword("DelHundred"), static_cast<std::uint32_t>(L'.'));
}

// The data files dialog hangs on a button the user never sees; its button opens it on its own,
// and Cancel there keeps the paths.
TEST_F(SettingsDialogTest, ThePathsButtonIsHiddenAndOpensTheDataFilesDialog)
{
    g_PathDb = "/nowhere/tables.mdb";
    TemplateTree interview;
    SettingsDialog dlg(&interview, nullptr);
    dlg.Show();
    ASSERT_TRUE(varek::testing::PumpUntil([&] { return dlg.IsShownOnScreen(); }));
    wxWindow* paths = dlg.FindWindow(SettingsDialog::kIdPaths);
    ASSERT_NE(paths, nullptr);
    EXPECT_EQ(paths->GetLabel(), "Paths");
    EXPECT_FALSE(paths->IsShown());

    bool opened = false;
    varek::testing::StepPlayer player(
        {[&] { Click(dlg, SettingsDialog::kIdPaths); },
         [&] {
             auto* files = varek::testing::ShownDialog<DataFilesDialog>();
             ASSERT_NE(files, nullptr);
             opened = files->IsModal();
             EXPECT_EQ(files->GetParent(), nullptr);
             EXPECT_EQ(files->GetTitle(), "Dialog");
             EXPECT_EQ(TextOf(*files, DataFilesDialog::kIdDatabasePath), "/nowhere/tables.mdb");
             EXPECT_EQ(TextOf(*files, DataFilesDialog::kIdDatabaseAccess), "No Access");
             Type(*files, DataFilesDialog::kIdDatabasePath, "/elsewhere/tables.mdb");
             files->EndModal(wxID_CANCEL);
         }});
    ASSERT_TRUE(varek::testing::PumpUntil([&] { return player.done == 2; }, 40));
    EXPECT_TRUE(opened);
    EXPECT_EQ(g_PathDb, "/nowhere/tables.mdb");
    EXPECT_EQ(ProgramSettings().GetString("PathDb"), "");
    dlg.Hide();
    g_PathDb.clear();
}

TEST_F(SettingsDialogTest, TypedDatePictureIsPreviewedKeptAndShownAgain)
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
    EXPECT_EQ(GetDateFormatPicture(DatePictureForm::Short), typed);
    SettingsDialog again(nullptr, nullptr);
    EXPECT_EQ(TextOf(again, SettingsDialog::kIdShortDate), typed);
}

TEST_F(SettingsDialogTest, UnusableDatePictureIsRefusedWithItsReason)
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

TEST_F(SettingsDialogTest, DefaultsPutBackTheRegionalSettings)
{
    const DesktopLocale desktop("en_US.UTF-8");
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
              DefaultDatePicture(DateLocale::English, DatePictureForm::Long));
    EXPECT_EQ(TextOf(dlg, SettingsDialog::kIdShortDate),
              DefaultDatePicture(DateLocale::English, DatePictureForm::Short));
    // Nothing is stored before OK.
    EXPECT_EQ(g_AppOptions.currencySymbol, "CHF");
    Click(dlg, wxID_OK);
    EXPECT_EQ(g_AppOptions.thousandsSeparator, L',');
    EXPECT_EQ(g_AppOptions.decimalSeparator, L'.');
    EXPECT_EQ(g_AppOptions.currencySymbol, "$");
    EXPECT_EQ(g_AppOptions.unitWord2, "dollars");
    EXPECT_EQ(g_AppOptions.symbolPlacement, 0);
    EXPECT_EQ(g_AppOptions.currencyId, 1);
    EXPECT_EQ(g_ShortDateFormat, DefaultDatePicture(DateLocale::English, DatePictureForm::Short));
    EXPECT_EQ(ProgramSettings().GetString("LongDateFormat"),
              DefaultDatePicture(DateLocale::English, DatePictureForm::Long));
}

// A first run on a German, a Russian and a French desktop: Settings show the desktop's dates,
// separators and currency, and Defaults gives them back after a change.
TEST_F(SettingsDialogTest, AFirstRunShowsTheDesktopsRegionalFormats)
{
    const struct {
        const char* lang;
        const char* shortPicture;
        const char* grouping;
        const char* decimal;
        const char* million;
        const char* currencyLine;
    } cases[] = {
        // An English desktop in Ireland writes the euro in front (first: the cases share one
        // currency table, which a first run in Germany changes).
        {"en_IE.UTF-8", "dd/MM/yyyy", ",", ".", "€1,000,000.01", "euro  ( € )"},
        {"de_DE.UTF-8", "dd.MM.yyyy", ".", ",", "1.000.000,01 €", "euro  ( € )"},
        {"ru_RU.UTF-8", "dd.MM.yyyy", "<space>", ",", "1 000 000,01 руб.", "рубль  ( руб. )"},
        {"fr_FR.UTF-8", "dd/MM/yyyy", "<space>", ",", "1 000 000,01 €", "euro  ( € )"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        varek::testing::TempHome fresh; // no settings yet
        const DesktopLocale desktop(c.lang);
        SetUserLocale(DateLocaleOfEnvironment(nullptr, nullptr, c.lang));
        g_LongDateFormat.clear();
        g_ShortDateFormat.clear();
        ASSERT_TRUE(TakeDesktopFormatsOnFirstRun(LocaleEnvironment::FromProcess(),
                                                 g_WorkFolders.GetServDbPath()));
        g_AppOptions = AppOptions();
        g_AppOptions.Load();

        SettingsDialog dlg(nullptr, nullptr);
        EXPECT_EQ(TextOf(dlg, SettingsDialog::kIdShortDate), c.shortPicture);
        EXPECT_EQ(TextOf(dlg, SettingsDialog::kIdGrouping), c.grouping);
        EXPECT_EQ(TextOf(dlg, SettingsDialog::kIdDecimal), c.decimal);
        EXPECT_EQ(TextOf(dlg, SettingsDialog::kIdSampleMillion), wxString::FromUTF8(c.million));
        EXPECT_EQ(TextOf(dlg, SettingsDialog::kIdCurrencyLine), wxString::FromUTF8(c.currencyLine));
        // The sample is seen whole, symbol and all.
        const wxWindow* million = dlg.FindWindow(SettingsDialog::kIdSampleMillion);
        EXPECT_GE(million->GetSize().x,
                  million->GetTextExtent(TextOf(dlg, SettingsDialog::kIdSampleMillion)).x);
        Type(dlg, SettingsDialog::kIdGrouping, "'");
        Click(dlg, SettingsDialog::kIdDefaults);
        EXPECT_EQ(TextOf(dlg, SettingsDialog::kIdGrouping), c.grouping);
        EXPECT_EQ(TextOf(dlg, SettingsDialog::kIdShortDate), c.shortPicture);
        EXPECT_EQ(TextOf(dlg, SettingsDialog::kIdSampleMillion), wxString::FromUTF8(c.million));
    }
    SetUserLocale(DateLocale::English);
}

// Defaults on a desktop whose currency the service database lacks, while another program holds
// the file locked: the row cannot be added, the user is told once why, and the dialog keeps the
// currency it showed rather than one that was never stored.
TEST_F(SettingsDialogTest, DefaultsTellALockedServiceDatabaseOnce)
{
    const DesktopLocale desktop("de_CH.UTF-8");
    RecordingMessageSink messages;
    SettingsDialog dlg(nullptr, nullptr);
    ASSERT_TRUE(dlg.HasServiceDatabase());
    const wxString currencyBefore = TextOf(dlg, SettingsDialog::kIdCurrencyLine);
    db.Execute("PRAGMA locking_mode = EXCLUSIVE");
    db.Execute("BEGIN EXCLUSIVE"); // held as another program holds it
    db.Execute("UPDATE currencyAll SET symbol = symbol");
    Click(dlg, SettingsDialog::kIdDefaults);
    db.Rollback();
    ForgetServiceDatabaseTroubles();

    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_NE(messages.messages[0].Find("is locked by another program"), wxNOT_FOUND)
        << messages.messages[0];
    EXPECT_EQ(TextOf(dlg, SettingsDialog::kIdCurrencyLine), currencyBefore);
    EXPECT_EQ(TextOf(dlg, SettingsDialog::kIdDecimal), ".");
}

TEST_F(SettingsDialogTest, WithoutServiceDatabaseEverySettingIsDisabled)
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

} // namespace

namespace {

// Separators typed into the boxes with the keyboard, as a user types them beside what a box
// shows: the box takes the character typed, the samples follow and OK keeps it; a letter is
// refused with the reason.
TEST_F(SettingsDialogTest, TypedSeparatorsAreShownAndKept)
{
    SettingsDialog dlg(nullptr, nullptr);
    dlg.Show();
    wxUIActionSimulator input;
    const auto typeInto = [&](int id, const wxString& text, const wxString& shown) {
        auto* combo = static_cast<wxComboBox*>(dlg.FindWindow(id));
        ASSERT_GE(combo->GetSize().GetWidth(), dlg.FromDIP(100)) << "too narrow to click into";
        dlg.Raise();
        const wxRect area = combo->GetScreenRect();
        input.MouseMove(area.GetLeft() + 12, area.GetTop() + area.GetHeight() / 2);
        input.MouseClick();
        ASSERT_TRUE(varek::testing::PumpUntil([&] {
            const wxWindow* focus = wxWindow::FindFocus();
            return focus != nullptr && (focus == combo || focus->GetParent() == combo);
        })) << "the box did not take the keyboard";
        input.Char(WXK_END);
        input.Text(text.utf8_str());
        EXPECT_TRUE(varek::testing::PumpUntil([&] { return combo->GetValue() == shown; }, 5))
            << "the box shows " << combo->GetValue();
    };
    ASSERT_NO_FATAL_FAILURE(typeInto(SettingsDialog::kIdGrouping, "'", "'"));
    ASSERT_NO_FATAL_FAILURE(typeInto(SettingsDialog::kIdDecimal, ",", ","));
    EXPECT_EQ(TextOf(dlg, SettingsDialog::kIdSampleMillion), "$1'000'000,01");

    RecordingMessageSink sink;
    ASSERT_NO_FATAL_FAILURE(typeInto(SettingsDialog::kIdDecimal, "x", "x"));
    Click(dlg, wxID_OK);
    EXPECT_EQ(sink.messages,
              std::vector<wxString>{"The decimal symbol cannot be a letter or a digit."});
    EXPECT_EQ(g_AppOptions.decimalSeparator, L'.');

    ASSERT_NO_FATAL_FAILURE(typeInto(SettingsDialog::kIdDecimal, ",", ","));
    ASSERT_NO_FATAL_FAILURE(typeInto(SettingsDialog::kIdGrouping, " ", "<space>"));
    EXPECT_EQ(TextOf(dlg, SettingsDialog::kIdSampleMillion), "$1 000 000,01");
    Click(dlg, wxID_OK);
    EXPECT_EQ(g_AppOptions.thousandsSeparator, L'<');
    EXPECT_EQ(g_AppOptions.decimalSeparator, L',');
}

} // namespace
