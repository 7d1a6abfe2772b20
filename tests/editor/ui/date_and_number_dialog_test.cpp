// Tests of the Date and Number dialog.
#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>
#include <wx/textctrl.h>

#include "core/date_picture.h"
#include "core/page_setup_view.h"
#include "core/program_settings.h"
#include "core/template_document.h"
#include "core/work_folders.h"
#include "editor/ui/date_and_number_dialog.h"
#include "platform/database.h"
#include "platform/messages.h"
#include "registers/register_table_reader.h"
#include "registers/registers_file.h"
#include "tests/platform/temp_home.h"
#include "tests/support/dialog_driving.h"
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
