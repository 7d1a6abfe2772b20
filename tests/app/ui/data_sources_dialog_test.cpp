// Tests of the Data Sources dialog: derived paths, the network set, browsing and defaults.
#include <gtest/gtest.h>

#include "app/ui/data_sources_dialog.h"
#include "core/program_settings.h"
#include "core/work_folders.h"
#include "tests/platform/temp_home.h"
#include "tests/support/dialog_driving.h"

using namespace varek;
using varek::testing::Click;
using varek::testing::TextOf;
using varek::testing::Type;

namespace {

class DataSourcesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved = g_WorkFolders;
        root = varek::testing::TempHome::Text(home.Root());
        for (WorkFolders::FolderSet* set :
             {&g_WorkFolders.workspace, &g_WorkFolders.templates, &g_WorkFolders.databases,
              &g_WorkFolders.registers, &g_WorkFolders.snippets, &g_WorkFolders.pictures}) {
            set->local = set->network = set->current = "";
            set->defaultFolder = root + "/default/";
        }
        g_WorkFolders.workspace.local = root + "/old/";
        g_WorkFolders.sourceType = DataSourceType::Local;
    }
    void TearDown() override { g_WorkFolders = saved; }

    varek::testing::TempHome home;
    WorkFolders saved;
    wxString root;
};

TEST_F(DataSourcesTest, ChangePathsFollowsTheWorkFolderAndOkSaves)
{
    DataSourcesDialog dlg(nullptr);
    EXPECT_TRUE(
        static_cast<wxRadioButton*>(dlg.FindWindow(DataSourcesDialog::kIdLocal))->GetValue());
    EXPECT_EQ(TextOf(dlg, DataSourcesDialog::kIdWorkspace), root + "/old/");
    auto* check = static_cast<wxCheckBox*>(dlg.FindWindow(DataSourcesDialog::kIdChangePaths));
    Click(dlg, DataSourcesDialog::kIdChangePaths);
    Click(dlg, DataSourcesDialog::kIdChangePaths);
    EXPECT_TRUE(check->GetValue());
    Type(dlg, DataSourcesDialog::kIdWorkspace, root + "\\Work");
    EXPECT_EQ(TextOf(dlg, DataSourcesDialog::kIdWorkspace), root + "\\Work"); // as typed
    EXPECT_EQ(TextOf(dlg, DataSourcesDialog::kIdTemplates), root + "/Work/Templates/");
    EXPECT_EQ(TextOf(dlg, DataSourcesDialog::kIdPictures), root + "/Work/Pictures/");

    Type(dlg, DataSourcesDialog::kIdSnippets, root + "/Data\\ ");
    Click(dlg, wxID_OK);
    EXPECT_EQ(dlg.GetReturnCode(), wxID_OK);
    EXPECT_TRUE(dlg.IsChanged());
    EXPECT_EQ(g_WorkFolders.workspace.local, root + "/Work/");
    EXPECT_EQ(g_WorkFolders.snippets.local, root + "/Data/");
    ProgramSettings reg;
    EXPECT_EQ(reg.GetString("folder_local_templates"), root + "/Work/Templates/");
    EXPECT_EQ(reg.GetDword("changeRestFolders"), 1u);
    EXPECT_EQ(g_WorkFolders.sourceType, DataSourceType::Local);
}

TEST_F(DataSourcesTest, NetworkSetBrowseDefaultAndUnchanged)
{
    {
        DataSourcesDialog dlg(nullptr);
        // A missing "changeRestFolders" reads as 1: the box starts checked.
        auto* check = static_cast<wxCheckBox*>(dlg.FindWindow(DataSourcesDialog::kIdChangePaths));
        EXPECT_TRUE(check->GetValue());
        Click(dlg, DataSourcesDialog::kIdChangePaths);
        Click(dlg, DataSourcesDialog::kIdNetwork);
        EXPECT_EQ(TextOf(dlg, DataSourcesDialog::kIdWorkspace), "");
        EXPECT_TRUE(dlg.FindWindow(DataSourcesDialog::kIdNetworkIcon)->IsShown());
        EXPECT_FALSE(dlg.FindWindow(DataSourcesDialog::kIdLocalIcon)->IsShown());
        wxString started;
        dlg.browseFolder = [&](const wxString& start) {
            started = start;
            return root + "/net";
        };
        Click(dlg, DataSourcesDialog::kIdTemplates + 1);
        EXPECT_EQ(TextOf(dlg, DataSourcesDialog::kIdTemplates), root + "/net");
        Type(dlg, DataSourcesDialog::kIdWorkspace, root + "/network");
        Click(dlg, wxID_OK);
        EXPECT_TRUE(dlg.IsChanged());
        EXPECT_EQ(g_WorkFolders.sourceType, DataSourceType::Network);
        EXPECT_EQ(g_WorkFolders.templates.current, root + "/net/");
        EXPECT_EQ(ProgramSettings().GetString("type_of_source"), "network");
    }
    {
        // Nothing typed: nothing changed.
        DataSourcesDialog dlg(nullptr);
        EXPECT_TRUE(
            static_cast<wxRadioButton*>(dlg.FindWindow(DataSourcesDialog::kIdNetwork))->GetValue());
        Click(dlg, wxID_OK);
        EXPECT_FALSE(dlg.IsChanged());
    }
    {
        // Default on the network set empties it and goes back to the local set.
        DataSourcesDialog dlg(nullptr);
        Click(dlg, DataSourcesDialog::kIdDefault);
        EXPECT_TRUE(
            static_cast<wxRadioButton*>(dlg.FindWindow(DataSourcesDialog::kIdLocal))->GetValue());
        Click(dlg, DataSourcesDialog::kIdDefault);
        EXPECT_EQ(TextOf(dlg, DataSourcesDialog::kIdTemplates), root + "/default/");
        Click(dlg, wxID_OK);
        EXPECT_EQ(g_WorkFolders.sourceType, DataSourceType::Local);
        EXPECT_EQ(g_WorkFolders.workspace.network, "");
    }
}

TEST_F(DataSourcesTest, DefaultSaysWhatItDid)
{
    struct Case {
        const char* workFolder; // the local work folder when the dialog opens
        bool network;
        const char* note;
    };
    const Case cases[] = {
        {"/old/", false, "The default folders are filled in: OK keeps them."},
        {"/default/", false, "These are already the default folders."},
        {"/old/", true, "The network folders are cleared: OK keeps the local folders."},
    };
    for (const Case& c : cases) {
        for (WorkFolders::FolderSet* set :
             {&g_WorkFolders.workspace, &g_WorkFolders.templates, &g_WorkFolders.databases,
              &g_WorkFolders.registers, &g_WorkFolders.snippets, &g_WorkFolders.pictures}) {
            set->local = root + "/default/";
        }
        g_WorkFolders.workspace.local = root + c.workFolder;
        DataSourcesDialog dlg(nullptr);
        EXPECT_EQ(TextOf(dlg, DataSourcesDialog::kIdDefaultNote), "");
        if (c.network) {
            Click(dlg, DataSourcesDialog::kIdNetwork);
        }
        Click(dlg, DataSourcesDialog::kIdDefault);
        EXPECT_EQ(TextOf(dlg, DataSourcesDialog::kIdDefaultNote), c.note) << c.workFolder;
        // The note is laid out wide enough to be read whole.
        const wxWindow* note = dlg.FindWindow(DataSourcesDialog::kIdDefaultNote);
        EXPECT_GE(note->GetSize().GetWidth(), note->GetBestSize().GetWidth()) << c.note;
    }
}

} // namespace
