// Tests of the Field List dialog: checks saved, failures shown, dragged fields and Cancel.
#include "app/ui/field_list_dialog.h"

#include <filesystem>
#include <unistd.h>

#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/interview_view.h"
#include "core/template_document.h"
#include "core/template_file.h"
#include "core/template_model.h"
#include "core/text_utils.h"
#include "core/ui/register_field_tree.h"
#include "platform/messages.h"
#include "tests/platform/temp_home.h"
#include "tests/support/dialog_driving.h"
#include "tests/support/tree_test_util.h"

using namespace varek;
using varek::testing::Click;
using varek::testing::TextOf;
namespace fs = std::filesystem;

namespace {

TEST(FieldListDialog, ChecksAreSavedAtOnceAndAFailedSaveIsShown)
{
    const fs::path dir =
        fs::temp_directory_path() / ("varek_fieldlist_ui_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const wxString path = wxString::FromUTF8((dir / "register.kvr").string());
    TemplateDocument doc;
    TemplatePart* page = doc.body.interview.parts.AddNew();
    for (int i = 0; i < 3; ++i) {
        VariableEdit(*page->groups.AddNew()).SetName(wxString::Format("Field{/}%d", i));
    }
    VariableEdit(*page->GetAt(1)).SetOnCardFlag(1);
    ASSERT_TRUE(SaveTemplateFile(path, doc.body));
    doc.SetPathName(path, false);

    FieldListDialog dlg(doc, nullptr, "Contracts");
    EXPECT_EQ(dlg.GetTitle(), "Fields of 'Contracts'");
    RegisterFieldTree* tree = dlg.GetTree();
    const std::vector<wxTreeItemId> items = GetTopItems(*tree);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(tree->GetItemText(items[0]), "Field 0");
    EXPECT_TRUE(IsItemChecked(*tree, items[1]));
    tree->ToggleCheck(items[2]);
    tree->SelectItem(items[0]);
    dlg.editField = [](wxString& name, wxString&, int& type) {
        name = "Renamed";
        type = 4;
        return true;
    };
    Click(dlg, FieldListDialog::kIdEdit);
    EXPECT_EQ(tree->GetItemText(items[0]), "Renamed");
    Click(dlg, wxID_OK);
    EXPECT_EQ(dlg.GetReturnCode(), wxID_OK);
    TemplateContent saved;
    ASSERT_EQ(LoadTemplateFile(path, saved), TemplateFileResult::Loaded);
    EXPECT_EQ(VariableView(*saved.interview.GetAt(0)->GetAt(2)).OnCardFlag(), 1);
    EXPECT_EQ(VariableView(*saved.interview.GetAt(0)->GetAt(0)).Name(), "Renamed");

    RecordingMessageSink sink;
    doc.SetPathName(wxString::FromUTF8((dir / "gone" / "x.kvr").string()), false);
    FieldListDialog failing(doc, nullptr);
    failing.SetReturnCode(0);
    Click(failing, wxID_OK);
    EXPECT_EQ(failing.GetReturnCode(), 0); // stays open
    EXPECT_EQ(sink.messages.size(), 1u);
    fs::remove_all(dir);
}

TEST(FieldListDialog, DraggedFieldsMoveAndCancelPutsThemBack)
{
    TemplateDocument doc;
    TemplatePart* page = doc.body.interview.parts.AddNew();
    for (int i = 0; i < 4; ++i) {
        VariableEdit(*page->groups.AddNew()).SetName(wxString::Format("F%d", i));
    }
    auto captions = [&] {
        wxString all;
        for (const auto& field : doc.body.interview.GetAt(0)->groups) {
            all += VariableView(*field).Name() + " ";
        }
        return all;
    };
    auto* dlg = new FieldListDialog(doc, nullptr);
    dlg->Show();
    varek::testing::Pump();
    RegisterFieldTree& tree = *dlg->GetTree();
    std::vector<wxTreeItemId> items = GetTopItems(tree);
    EXPECT_TRUE(
        varek::testing::DragOnto(tree, items[3], varek::testing::ItemPoint(tree, items[1]), true));
    EXPECT_EQ(captions(), "F0 F1 F3 F2 ");
    items = GetTopItems(tree);
    EXPECT_EQ(tree.GetItemText(items[2]), "F3");
    EXPECT_EQ(GetTreeItemInfo(tree, items[3]).value, 3);
    Click(*dlg, wxID_CANCEL);
    EXPECT_EQ(dlg->GetReturnCode(), wxID_CANCEL);
    EXPECT_EQ(captions(), "F0 F1 F2 F3 ");
    dlg->Destroy();
    varek::testing::Pump();
}

} // namespace
