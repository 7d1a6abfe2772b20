/*
 * Clicks through a dialog where the user points to two database files, and checks the access
 * labels, the refusals and what OK stores. The fixture makes one real database file in a temporary
 * folder. It also clears the two global paths before and after each test, because the dialog
 * starts from them and OK writes to them. The file chooser is replaced through chooseFile, so
 * browsing opens no window. A refusal shows in the recorded messages and in a return code that
 * stays as the test set it.
 */
#include "databases/ui/data_files_dialog.h"

#include <filesystem>

#include <gtest/gtest.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "core/program_settings.h"
#include "databases/data_paths.h"
#include "platform/database.h"
#include "platform/messages.h"
#include "tests/databases/ui/ui_test_support.h"
#include "tests/platform/temp_home.h"

using namespace varek;
using varek::testing::Click;
using varek::testing::TextOf;

namespace {

class DataFilesDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_PathDb.clear();
        g_PathRegisters.clear();
        tables = varek::testing::TempHome::Text(home.Root() / "tables.mdb");
        SqliteDatabase db;
        ASSERT_TRUE(db.Open(tables, SqliteDatabase::OpenMode::Create));
    }
    void TearDown() override
    {
        g_PathDb.clear();
        g_PathRegisters.clear();
    }

    varek::testing::TempHome home;
    RecordingMessageSink messages;
    wxString tables;
};

TEST_F(DataFilesDialogTest, StartsWithNoAccessAndRefusesMissingFiles)
{
    DataFilesDialog dlg(nullptr);
    EXPECT_EQ(dlg.GetTitle(), "Dialog");
    EXPECT_EQ(TextOf(dlg, DataFilesDialog::kIdDatabaseAccess), "No Access");
    EXPECT_EQ(TextOf(dlg, DataFilesDialog::kIdRegisterAccess), "No Access");
    auto* label = static_cast<wxStaticText*>(dlg.FindWindow(DataFilesDialog::kIdDatabaseAccess));
    EXPECT_EQ(label->GetFont().GetFaceName(), "Tahoma");

    // A refused OK must leave the return code alone, so it starts from a known 0.
    dlg.SetReturnCode(0);
    Click(dlg, wxID_OK);
    EXPECT_EQ(dlg.GetReturnCode(), 0);
    EXPECT_EQ(messages.messages,
              std::vector<wxString>{"These filse of Registry and Databases do not exist."});
}

TEST_F(DataFilesDialogTest, BrowsingShowsTheAccessAndOkKeepsWhatExists)
{
    DataFilesDialog dlg(nullptr);
    wxString askedTitle;
    wxString askedWildcard;
    // The chooser below reads this by reference, so changing it sets the result of the next
    // browse.
    wxString answer = tables;
    dlg.chooseFile = [&](const wxString& title, const wxString& wildcard, const wxString&) {
        askedTitle = title;
        askedWildcard = wildcard;
        return answer;
    };
    Click(dlg, DataFilesDialog::kIdBrowseDatabase);
    EXPECT_EQ(askedTitle, "Choose Database file");
    EXPECT_TRUE(askedWildcard.Contains("tables.mdb") && askedWildcard.Contains("TABLES.MDB"));
    EXPECT_EQ(TextOf(dlg, DataFilesDialog::kIdDatabasePath), tables);
    EXPECT_EQ(TextOf(dlg, DataFilesDialog::kIdDatabaseAccess), "Read and write");

    // A chosen name that does not exist leaves the edit but still updates the label.
    answer = tables + "-gone/ARCHIVES.MDB";
    Click(dlg, DataFilesDialog::kIdBrowseRegister);
    EXPECT_EQ(askedTitle, "Choose Registry file");
    EXPECT_EQ(askedWildcard, "Registry file |ARCHIVES.MDB;archives.mdb");
    EXPECT_EQ(TextOf(dlg, DataFilesDialog::kIdRegisterPath), "");
    EXPECT_EQ(TextOf(dlg, DataFilesDialog::kIdRegisterAccess), "No Access");

    dlg.SetReturnCode(0);
    // The database path is good and is kept at once, in the global and in the settings, even
    // though the missing register file holds the dialog open.
    Click(dlg, wxID_OK);
    EXPECT_EQ(dlg.GetReturnCode(), 0);
    EXPECT_EQ(messages.messages, std::vector<wxString>{"This file of Registry does not exist."});
    EXPECT_EQ(g_PathDb, tables);
    EXPECT_EQ(ProgramSettings().GetString("PathDb"), tables);

    // The same file serves as the register; it exists, so this time OK ends the dialog.
    static_cast<wxTextCtrl*>(dlg.FindWindow(DataFilesDialog::kIdRegisterPath))->SetValue(tables);
    Click(dlg, wxID_OK);
    EXPECT_EQ(dlg.GetReturnCode(), wxID_OK);
    EXPECT_EQ(ProgramSettings().GetString("PathArchive"), tables);
}

TEST_F(DataFilesDialogTest, TheDialogShowsItsGroupsAndLabels)
{
    // Set before construction, since the dialog takes its starting path and access label from here
    // with no browsing.
    g_PathDb = tables;
    DataFilesDialog dlg(nullptr);
    // The window has to be on screen to have pixels to count.
    dlg.Show();
    const wxImage image = varek::testing::Grab(dlg, "data_paths");
    EXPECT_EQ(TextOf(dlg, DataFilesDialog::kIdDatabaseAccess), "Read and write");
    wxWindow* label = dlg.FindWindow(DataFilesDialog::kIdDatabaseAccess);
    const wxRect rect = varek::testing::RectIn(dlg, *label);
    EXPECT_GT(rect.width, 40);
    EXPECT_GT(varek::testing::DarkPixels(image, rect), 20); // the label's text is drawn
    EXPECT_GE(dlg.GetSize().GetWidth(), 380);
    EXPECT_EQ(dlg.GetTitle(), "Dialog");
    std::vector<wxString> groups;
    for (wxWindow* child : dlg.GetChildren()) {
        if (auto* box = dynamic_cast<wxStaticBox*>(child)) {
            groups.push_back(box->GetLabel());
        }
    }
    EXPECT_EQ(groups, (std::vector<wxString>{"Database Path", "Regestry Path"}));
    dlg.Hide();
}

} // namespace
