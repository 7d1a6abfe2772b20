// Tests of the list dialog: the current value added, entries stored at once.
#include "interview/ui/value_list_dialog.h"

#include <filesystem>
#include <unistd.h>

#include <gtest/gtest.h>
#include <wx/listbox.h>

#include "core/template_model.h"
#include "core/text_lists.h"
#include "core/work_folders.h"
#include "platform/messages.h"

using namespace varek;
namespace fs = std::filesystem;

namespace {

// Points the global snippets folder at a scratch directory, because the dialog is handed a
// variable name and a value but no folder. Stored reads the list file back and Shown reads the
// list box, so a test can compare what was written with what is displayed. The process id in the
// directory name keeps parallel runs apart.
class ValueListDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved = g_WorkFolders.snippets.current;
        dir = fs::temp_directory_path() / ("varek_listdata_" + std::to_string(::getpid()));
        // Clears what an interrupted run under the same process id may have left, since old lists
        // would show up as entries.
        fs::remove_all(dir);
        fs::create_directories(dir);
        g_WorkFolders.snippets.current = wxString::FromUTF8(dir.string()) + "/";
    }
    void TearDown() override
    {
        // The folder is global state, so other tests in the process need the earlier value back.
        g_WorkFolders.snippets.current = saved;
        fs::remove_all(dir);
    }
    std::vector<wxString> Stored(const wxString& name)
    {
        TemplateTree list;
        // ASSERT_TRUE needs a function returning void, so a failed load is only recorded here and
        // the tree is returned as it stands.
        EXPECT_TRUE(TextListFolder(g_WorkFolders.snippets.current).Load(name, list));
        return GetEntryTexts(list);
    }
    std::vector<wxString> Shown(const ValueListDialog& dlg)
    {
        std::vector<wxString> lines;
        for (unsigned i = 0; i < dlg.GetListBox()->GetCount(); ++i) {
            lines.push_back(dlg.GetListBox()->GetString(i));
        }
        return lines;
    }

    wxString saved;
    fs::path dir;
};

TEST_F(ValueListDialogTest, OpeningAddsAndSelectsTheCurrentValue)
{
    TextListFolder lists(g_WorkFolders.snippets.current);
    ASSERT_EQ(lists.Create("City"), TextListFolder::Result::Done);
    TemplateTree stored;
    AppendEntry(stored, "Rome");
    ASSERT_TRUE(lists.Store("City", stored));

    // The digit of City2 is dropped, which leads to the City list stored above. Paris is missing
    // there and goes to the end of the file.
    ValueListDialog dlg("City2", "Paris", nullptr);
    EXPECT_EQ(dlg.GetTitle(), "List");
    EXPECT_EQ(dlg.GetListName(), "City");
    EXPECT_EQ(Stored("City"), (std::vector<wxString>{"Rome", "Paris"}));
    EXPECT_EQ(Shown(dlg), (std::vector<wxString>{"Paris", "Rome"})); // sorted
    EXPECT_EQ(dlg.GetListBox()->GetStringSelection(), "Paris");
    EXPECT_TRUE(dlg.FindWindow(ValueListDialog::kIdEdit)->IsEnabled());
    // Called directly, without a modal loop; the return code tells how the dialog would have
    // ended.
    dlg.ChooseSelected();
    EXPECT_EQ(dlg.GetReturnCode(), wxID_OK);
    EXPECT_EQ(dlg.GetValue(), "Paris");
}

TEST_F(ValueListDialogTest, AddEditDeleteAreStoredAtOnce)
{
    RecordingMessageSink sink;
    ValueListDialog dlg("Fruit", "", nullptr);
    EXPECT_TRUE(fs::exists(dir / "Fruit.lst"));
    EXPECT_TRUE(Shown(dlg).empty());
    // The empty current value was not added, so there is nothing to delete.
    EXPECT_FALSE(dlg.FindWindow(ValueListDialog::kIdDelete)->IsEnabled());

    std::vector<wxString> answers = {"Pear", "Pear", "Apple"};
    // The three answers serve two adds and one edit. A further call would take front() of an empty
    // vector, so another step needs another answer.
    dlg.askText = [&](wxString& text) {
        text = answers.front();
        answers.erase(answers.begin());
        return true;
    };
    dlg.AddEntry();
    dlg.AddEntry(); // a duplicate is accepted
    EXPECT_EQ(Stored("Fruit"), (std::vector<wxString>{"Pear", "Pear"}));
    dlg.GetListBox()->SetStringSelection("Pear");
    dlg.EditEntry(); // every Pear becomes Apple
    EXPECT_EQ(Stored("Fruit"), (std::vector<wxString>{"Apple", "Apple"}));
    EXPECT_EQ(dlg.GetListBox()->GetStringSelection(), "Apple");

    sink.answers = {Answer::No};
    dlg.DeleteEntry();
    EXPECT_EQ(Stored("Fruit").size(), 2u);
    dlg.DeleteEntry(); // the script is empty: Yes
    // Deleting takes one of the two equal entries, whereas the edit changed both.
    EXPECT_EQ(Stored("Fruit"), std::vector<wxString>{"Apple"});
    EXPECT_EQ(Shown(dlg), std::vector<wxString>{"Apple"});
    EXPECT_EQ(sink.questions.back(), "Do you want to delete this item from the list?");

    // OK with nothing selected ends as Cancel.
    dlg.GetListBox()->SetSelection(wxNOT_FOUND);
    dlg.ChooseSelected();
    EXPECT_EQ(dlg.GetReturnCode(), wxID_CANCEL);
}

} // namespace
