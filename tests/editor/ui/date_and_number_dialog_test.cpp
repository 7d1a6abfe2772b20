// Tests of the Date and Number dialog.
#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>
#include <wx/textctrl.h>

#include "core/app_options.h"
#include "core/date_picture.h"
#include "core/interview_view.h"
#include "core/page_setup_view.h"
#include "core/program_settings.h"
#include "core/template_document.h"
#include "core/work_folders.h"
#include "editor/ui/date_and_number_dialog.h"
#include "interview/register_card.h"
#include "platform/database.h"
#include "platform/messages.h"
#include "registers/register_store.h"
#include "registers/register_table_reader.h"
#include "registers/registers_file.h"
#include "tests/platform/temp_home.h"
#include "tests/support/dialog_driving.h"
#include "tests/support/model_builders.h"
#include "tests/support/screen_image.h"
#include "tests/support/tree_test_util.h"

namespace varek {
namespace {

// A registers folder with "archives.mdb" holding the register "Contracts" (last number 7
// written "007") and the register's template file.
class DateAndNumberTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedFolders = g_WorkFolders;
        savedChosenForm = g_ChosenDateForm;
        g_ChosenDateForm = DatePictureForm::Short;
        g_WorkFolders.registers.current = home.Text(home.Root()) + "/";
        SqliteDatabase db;
        ASSERT_TRUE(db.Open(RegistersFilePath(), SqliteDatabase::OpenMode::Create));
        ASSERT_TRUE(CreateRegisterTable(db, "Contracts"));
        db.Execute("INSERT INTO Contracts (Number, NumberS) VALUES (?, ?)", {7, "007"});
        std::ofstream(home.Root() / "Contracts.kvr") << "x";
        doc.body.SetDefaults(3);
        doc.templateType = TemplateType::Document;
        doc.documentDate = OleDateTime(2015, 2, 15);
        doc.nextNumberText = "5";
        doc.nextNumber = 5;
    }
    void TearDown() override
    {
        g_WorkFolders = savedFolders;
        g_ChosenDateForm = savedChosenForm;
    }

    static void PressOk(wxDialog& dialog) { testing::Click(dialog, wxID_OK); }

    testing::TempHome home;
    RecordingMessageSink messages;
    WorkFolders savedFolders;
    DatePictureForm savedChosenForm = DatePictureForm::Short;
    TemplateDocument doc;
};

TEST_F(DateAndNumberTest, RefusesAnUnreadableDateProposesTheRegistersNumberAndWritesOnOk)
{
    DateAndNumberDialog dialog(doc, nullptr);
    dialog.chooseRegister = [] { return std::optional<wxString>("Contracts"); };
    dialog.pickDate = [](const wxString&, wxString& chosen, DatePictureForm& form) {
        chosen = "2 March 2015";
        form = DatePictureForm::Long;
        return true;
    };
    dialog.Show();
    EXPECT_TRUE(dialog.GetDateEdit()->GetValue().Contains("2015"));
    EXPECT_EQ(dialog.GetNumberEdit()->GetValue(), "5");
    EXPECT_TRUE(dialog.GetRegisterEdit()->GetValue().empty());

    // What the user sees: the three labelled boxes in a dialog of a usable size, the pictures
    // drawn on the small buttons.
    const wxImage shot = testing::ScreenOf(dialog);
    EXPECT_GE(dialog.GetClientSize().x, 300);
    EXPECT_GE(dialog.GetClientSize().y, 110);
    for (int id : {DateAndNumberDialog::kIdCalendar, DateAndNumberDialog::kIdClearDate,
                   DateAndNumberDialog::kIdCalculator, DateAndNumberDialog::kIdChooseRegister}) {
        SCOPED_TRACE(id);
        wxWindow* button = dialog.FindWindow(id);
        ASSERT_NE(button, nullptr);
        const wxRect rect(dialog.ScreenToClient(button->GetScreenPosition()), button->GetSize());
        EXPECT_GT(testing::DarkPixels(shot, rect, 110), 3);
    }
    if (const char* folder = std::getenv("VAREK_SHOTS")) { // not a check: a picture to look at
        if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) {
            wxImage::AddHandler(new wxPNGHandler);
        }
        testing::ScreenImage(wxRect(wxPoint(0, 0), wxGetDisplaySize()))
            .SaveFile(wxString::FromUTF8(folder) + "/date_and_number_dialog.png",
                      wxBITMAP_TYPE_PNG);
    }

    testing::Click(dialog, DateAndNumberDialog::kIdChooseRegister);
    EXPECT_EQ(dialog.GetRegisterEdit()->GetValue(), "Contracts");
    EXPECT_EQ(dialog.GetNumberEdit()->GetValue(), "008");
    // The register changes at once; the number waits for OK.
    EXPECT_EQ(PageSetupView(doc.body.pageSetup).RegisterName(), "Contracts");
    EXPECT_EQ(doc.nextNumberText, "5");

    testing::Click(dialog, DateAndNumberDialog::kIdCalendar);
    EXPECT_EQ(dialog.GetDateEdit()->GetValue(), "2 March 2015");
    EXPECT_EQ(g_ChosenDateForm, DatePictureForm::Long);
    EXPECT_EQ(ProgramSettings().GetDword("SysDateLongorShort"), 1u);

    dialog.GetDateEdit()->SetValue("the fifth of never");
    dialog.SetReturnCode(0);
    PressOk(dialog);
    EXPECT_NE(dialog.GetReturnCode(), wxID_OK);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_TRUE(messages.messages[0].Contains("the fifth of never")) << messages.messages[0];
    EXPECT_EQ(doc.documentDate.GetYear(), 2015);
    EXPECT_EQ(doc.documentDate.GetMonth(), 2);

    dialog.GetDateEdit()->SetValue(wxString::FromUTF8("1 августа 2016 г."));
    PressOk(dialog);
    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    EXPECT_EQ(doc.documentDate.GetYear(), 2016);
    EXPECT_EQ(doc.documentDate.GetMonth(), 8);
    EXPECT_EQ(doc.documentDate.GetDay(), 1);
    EXPECT_EQ(doc.nextNumberText, "008");
    EXPECT_EQ(doc.nextNumber, 8);
    EXPECT_NE(doc.modified, 0);
}

// A register whose next number its records' number text cannot hold proposes none: the
// dialog never shows a number that the store would then refuse.
TEST_F(DateAndNumberTest, ARegisterWithNoNumberLeftProposesNone)
{
    {
        SqliteDatabase db;
        ASSERT_TRUE(db.Open(RegistersFilePath()));
        ASSERT_TRUE(CreateRegisterTable(db, "Full"));
        db.Execute("INSERT INTO Full (Number, NumberS) VALUES (9999999999, '9999999999')");
    }
    std::ofstream(home.Root() / "Full.kvr") << "x";
    DateAndNumberDialog dialog(doc, nullptr);
    dialog.chooseRegister = [] { return std::optional<wxString>("Full"); };
    dialog.Show();
    EXPECT_EQ(dialog.GetNumberEdit()->GetValue(), "5");
    testing::Click(dialog, DateAndNumberDialog::kIdChooseRegister);
    EXPECT_EQ(dialog.GetRegisterEdit()->GetValue(), "Full");
    EXPECT_EQ(dialog.GetNumberEdit()->GetValue(), "");
    // Told why, and what to do.
    ASSERT_EQ(messages.messages.size(), 1u);
    for (const char* needed : {"Full", "10000000000", "10 characters", "on the card"}) {
        EXPECT_TRUE(messages.messages[0].Contains(needed)) << messages.messages[0];
    }
}

// A number typed as text is one number wherever the user types it: in this dialog, on the
// register's card, and in the store that keeps the dialog's text with the number it names.
TEST_F(DateAndNumberTest, ANumberTextIsOneNumberInTheDialogOnTheCardAndInTheStore)
{
    const wchar_t grouping = g_AppOptions.thousandsSeparator;
    const wchar_t decimalMark = g_AppOptions.decimalSeparator;
    g_AppOptions.thousandsSeparator = L',';
    g_AppOptions.decimalSeparator = L'.';
    TemplateDocument cardDoc;
    TemplatePart* page = testing::AddPage(cardDoc.body.interview, "Card", 0, 0);
    VariableEdit(*testing::AddInterviewVariable(page, VariableKind::Text, "Number"))
        .SetOnCardFlag(1);
    const struct {
        const char* typed;
        std::int64_t number; // 0: names none
    } cases[] = {
        {"1 000", 1000},
        {"1\xC2\xA0"
         "000",
         1000},
        {"1,000", 1000},
        {"1.5", 1},
        {"12a", 12},
        {"0012", 12},
        {"-3", 0},
        {"No. 4", 0},
        {"9999999999", 9999999999},
        // Past a 32-bit number, and longer than the record's number text: the store keeps its
        // digits, the card refuses it whole.
        {"2 147 483 648", 2147483648},
    };
    for (const auto& c : cases) {
        const wxString typed = wxString::FromUTF8(c.typed);
        SCOPED_TRACE(typed);
        {
            DateAndNumberDialog dialog(doc, nullptr);
            dialog.Show();
            dialog.GetNumberEdit()->SetValue(typed);
            PressOk(dialog);
            ASSERT_EQ(dialog.GetReturnCode(), wxID_OK);
        }
        EXPECT_EQ(doc.nextNumber, c.number);
        EXPECT_EQ(doc.nextNumberText, typed);

        // The store proposes the number the text names: the document's text is kept with it.
        SqliteDatabase db;
        ASSERT_TRUE(db.Open(RegistersFilePath()));
        db.Execute("DELETE FROM Contracts");
        if (c.number > 1) {
            db.Execute("INSERT INTO Contracts (Number, NumberS) VALUES (?, '')",
                       {DbValue(c.number - 1)});
        }
        db.Close();
        RegisterEntry entry;
        entry.numberText = doc.nextNumberText;
        const StoreResult stored = StoreInRegisterTable(
            RegistersFilePath(), "Contracts", entry,
            [](SqliteDatabase&, const wxString&, std::int64_t, const RegisterCardAccept&) {
                return true;
            },
            "page");
        ASSERT_EQ(stored.outcome, StoreOutcome::Stored) << stored.error;
        ASSERT_TRUE(db.Open(RegistersFilePath()));
        const wxString keptText =
            db.QueryValue("SELECT NumberS FROM Contracts WHERE BookID = ?", {stored.recordId})
                .AsText();
        EXPECT_EQ(keptText == typed, c.number != 0 && typed.length() <= 10) << keptText;

        // The card saves the text as the record's number text and the number it names.
        const size_t shown = messages.messages.size();
        RegisterCard card(db, "Contracts", stored.recordId, cardDoc, false, {});
        card.PrepareHeader();
        const bool saved = card.SaveValues({typed});
        EXPECT_EQ(saved, typed.length() <= 10);
        if (saved) {
            EXPECT_EQ(
                db.QueryValue("SELECT Number FROM Contracts WHERE BookID = ?", {stored.recordId})
                    .AsLong(),
                c.number);
        } else {
            EXPECT_EQ(messages.messages.size(), shown + 1);
        }
    }
    g_AppOptions.thousandsSeparator = grouping;
    g_AppOptions.decimalSeparator = decimalMark;
}

TEST_F(DateAndNumberTest, ARegisterWithoutItsTemplateIsDroppedAndClearingIsAtOnce)
{
    PageSetupEdit(doc.body.pageSetup).SetRegisterName("Letters");
    {
        DateAndNumberDialog dialog(doc, nullptr);
        EXPECT_TRUE(PageSetupView(doc.body.pageSetup).RegisterName().empty());
        EXPECT_TRUE(dialog.GetRegisterEdit()->GetValue().empty());
    }
    PageSetupEdit(doc.body.pageSetup).SetRegisterName("Contracts");
    DateAndNumberDialog dialog(doc, nullptr);
    EXPECT_EQ(dialog.GetRegisterEdit()->GetValue(), "Contracts");
    testing::Click(dialog, DateAndNumberDialog::kIdClearRegister);
    testing::Click(dialog, DateAndNumberDialog::kIdClearNumber);
    EXPECT_TRUE(PageSetupView(doc.body.pageSetup).RegisterName().empty());
    EXPECT_TRUE(dialog.GetNumberEdit()->GetValue().empty());
    EXPECT_EQ(doc.nextNumberText, "5");
}

} // namespace
} // namespace varek
