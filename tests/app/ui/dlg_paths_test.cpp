#include <gtest/gtest.h>

#include "app/ui/dlg_paths.h"
#include "core/program_settings.h"
#include "core/work_folders.h"
#include "tests/app/ui/dlg_test_util.h"
#include "tests/platform/temp_home.h"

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
        g_WorkFolders.sourceType = 1;
    }
    void TearDown() override { g_WorkFolders = saved; }

    varek::testing::TempHome home;
    WorkFolders saved;
    wxString root;
};

TEST_F(DataSourcesTest, ChangePathsFollowsTheWorkFolderAndOkSaves)
{
    CNewDlgPaths dlg(nullptr);
    EXPECT_TRUE(static_cast<wxRadioButton*>(dlg.FindWindow(CNewDlgPaths::kIdLocal))->GetValue());
    EXPECT_EQ(TextOf(dlg, CNewDlgPaths::kIdWorkspace), root + "/old/");
    auto* check = static_cast<wxCheckBox*>(dlg.FindWindow(CNewDlgPaths::kIdChangePaths));
    Click(dlg, CNewDlgPaths::kIdChangePaths);
    Click(dlg, CNewDlgPaths::kIdChangePaths);
    EXPECT_TRUE(check->GetValue());
    Type(dlg, CNewDlgPaths::kIdWorkspace, root + "\\Work");
    EXPECT_EQ(TextOf(dlg, CNewDlgPaths::kIdWorkspace), root + "\\Work"); // as typed
    EXPECT_EQ(TextOf(dlg, CNewDlgPaths::kIdTemplates), root + "/Work/Templates/");
    EXPECT_EQ(TextOf(dlg, CNewDlgPaths::kIdPictures), root + "/Work/Pictures/");

    Type(dlg, CNewDlgPaths::kIdSnippets, root + "/Data\\ ");
    Click(dlg, wxID_OK);
    EXPECT_EQ(dlg.GetReturnCode(), wxID_OK);
    EXPECT_TRUE(dlg.IsChanged());
    EXPECT_EQ(g_WorkFolders.workspace.local, root + "/Work/");
    EXPECT_EQ(g_WorkFolders.snippets.local, root + "/Data/");
    ProgramSettings reg;
    EXPECT_EQ(reg.GetString("folder_local_templates"), root + "/Work/Templates/");
    EXPECT_EQ(reg.GetDword("changeRestFolders"), 1u);
    EXPECT_EQ(g_WorkFolders.sourceType, 1);
}

TEST_F(DataSourcesTest, NetworkSetBrowseDefaultAndUnchanged)
{
    {
        CNewDlgPaths dlg(nullptr);
        // A missing "changeRestFolders" reads as 1: the box starts checked.
        auto* check = static_cast<wxCheckBox*>(dlg.FindWindow(CNewDlgPaths::kIdChangePaths));
        EXPECT_TRUE(check->GetValue());
        Click(dlg, CNewDlgPaths::kIdChangePaths);
        Click(dlg, CNewDlgPaths::kIdNetwork);
        EXPECT_EQ(TextOf(dlg, CNewDlgPaths::kIdWorkspace), "");
        EXPECT_TRUE(dlg.FindWindow(CNewDlgPaths::kIdNetworkIcon)->IsShown());
        EXPECT_FALSE(dlg.FindWindow(CNewDlgPaths::kIdLocalIcon)->IsShown());
        wxString started;
        dlg.browseFolder = [&](const wxString& start) {
            started = start;
            return root + "/net";
        };
        Click(dlg, CNewDlgPaths::kIdTemplates + 1);
        EXPECT_EQ(TextOf(dlg, CNewDlgPaths::kIdTemplates), root + "/net");
        Type(dlg, CNewDlgPaths::kIdWorkspace, root + "/network");
        Click(dlg, wxID_OK);
        EXPECT_TRUE(dlg.IsChanged());
        EXPECT_EQ(g_WorkFolders.sourceType, 2);
        EXPECT_EQ(g_WorkFolders.templates.current, root + "/net/");
        EXPECT_EQ(ProgramSettings().GetString("type_of_source"), "network");
    }
    {
        // Nothing typed: nothing changed.
        CNewDlgPaths dlg(nullptr);
        EXPECT_TRUE(
            static_cast<wxRadioButton*>(dlg.FindWindow(CNewDlgPaths::kIdNetwork))->GetValue());
        Click(dlg, wxID_OK);
        EXPECT_FALSE(dlg.IsChanged());
    }
    {
        // Default on the network set empties it and goes back to the local set.
        CNewDlgPaths dlg(nullptr);
        Click(dlg, CNewDlgPaths::kIdDefault);
        EXPECT_TRUE(
            static_cast<wxRadioButton*>(dlg.FindWindow(CNewDlgPaths::kIdLocal))->GetValue());
        Click(dlg, CNewDlgPaths::kIdDefault);
        EXPECT_EQ(TextOf(dlg, CNewDlgPaths::kIdTemplates), root + "/default/");
        Click(dlg, wxID_OK);
        EXPECT_EQ(g_WorkFolders.sourceType, 1);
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
        CNewDlgPaths dlg(nullptr);
        EXPECT_EQ(TextOf(dlg, CNewDlgPaths::kIdDefaultNote), "");
        if (c.network) {
            Click(dlg, CNewDlgPaths::kIdNetwork);
        }
        Click(dlg, CNewDlgPaths::kIdDefault);
        EXPECT_EQ(TextOf(dlg, CNewDlgPaths::kIdDefaultNote), c.note) << c.workFolder;
        // The note is laid out wide enough to be read whole.
        const wxWindow* note = dlg.FindWindow(CNewDlgPaths::kIdDefaultNote);
        EXPECT_GE(note->GetSize().GetWidth(), note->GetBestSize().GetWidth()) << c.note;
    }
}

} // namespace
