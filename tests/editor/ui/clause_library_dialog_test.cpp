// Tests of the clause library dialog: building, dragging, Cancel and unreadable libraries.
#include "editor/ui/clause_library_dialog.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/paragraph_view.h"
#include "core/template_file.h"
#include "platform/messages.h"
#include "tests/support/tree_test_util.h"

namespace fs = std::filesystem;

namespace varek {
namespace {

using testing::Pump;

// Drives the clause library dialog like a user and checks both the window and the library file
// behind it. Each test gets its own path in the temporary directory, with no file there at first.
// The dialog is shown without a modal loop, so the test itself sends the button events, ends label
// editing and then pumps pending events before it looks at the result. Tests that need a library
// on disk save one before they make the dialog, and what was kept is judged by reopening the
// library or comparing the file.
class ClauseLibraryDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id in the name keeps test processes that run at the same time out of each
        // other's files.
        dir = fs::temp_directory_path() / ("varek_clauses_ui_" + std::to_string(::getpid()));
        // Clears what an earlier run with the same process id may have left. The directory is not
        // created here, so saving has to work without it.
        fs::remove_all(dir);
        path = wxString::FromUTF8((dir / "clauses.lst").string());
    }
    void TearDown() override { fs::remove_all(dir); }

    void Click(ClauseLibraryDialog& dlg, int id)
    {
        // The event goes straight to the dialog's handler and not through the button, so it
        // arrives even when the button is disabled. The read-only test depends on this.
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(dlg.FindWindow(id));
        dlg.GetEventHandler()->ProcessEvent(event);
        Pump();
    }
    // Ends the label editing that New Clause and New Group start, keeping `text`.
    void Name(ClauseLibraryDialog& dlg, const wxString& text, bool escape = false)
    {
        ClauseTree& tree = *dlg.GetTree();
        // ASSERT can be used here because the helper returns void. It ends only the helper, not
        // the test that called it.
        ASSERT_NE(tree.GetEditControl(), nullptr);
        tree.GetEditControl()->SetValue(text);
        // The new clause or group is the selected item while its label is edited, so the selection
        // names the label to end. `escape` ends it the way Esc does.
        tree.EndEditLabel(tree.GetSelection(), escape);
        Pump();
    }
    std::vector<wxString> Labels(ClauseLibraryDialog& dlg, const wxTreeItemId& parent)
    {
        std::vector<wxString> labels;
        for (const wxTreeItemId& item : GetChildItems(*dlg.GetTree(), parent)) {
            labels.push_back(dlg.GetTree()->GetItemText(item));
        }
        return labels;
    }
    std::string FileBytes()
    {
        // Binary mode keeps the bytes as stored. A missing file reads as an empty string.
        std::ifstream in(dir / "clauses.lst", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    fs::path dir;
    wxString path;
};

TEST_F(ClauseLibraryDialogTest, BuildALibraryDragAClauseAndKeepItOnOk)
{
    // The dialog lives on the heap because Destroy puts off the deletion of a top-level window
    // until events are handled, which is why a Pump follows it. The first argument decides whether
    // the OK button reads "Insert" or "OK".
    auto* dlg = new ClauseLibraryDialog(true, nullptr, path);
    dlg->Show();
    Pump();
    EXPECT_EQ(dlg->FindWindow(wxID_OK)->GetLabel(), "Insert");
    EXPECT_FALSE(
        dlg->FindWindow(ClauseLibraryDialog::kIdNewClause)->IsEnabled()); // nothing selected

    Click(*dlg, ClauseLibraryDialog::kIdNewGroup); // with nothing selected: the first group
    Name(*dlg, "Payment");
    Click(*dlg, ClauseLibraryDialog::kIdNewClause);
    Name(*dlg, "Advance");
    dlg->GetEditor()->SetValue("The buyer pays {Sum} in advance.");
    Click(*dlg, ClauseLibraryDialog::kIdNewGroup); // after the group of the selected clause
    Name(*dlg, "Delivery", true);                  // Esc still takes the typed name
    ClauseTree& tree = *dlg->GetTree();
    EXPECT_EQ(Labels(*dlg, tree.GetRootItem()), (std::vector<wxString>{"Payment", "Delivery"}));

    // Drag the clause onto the closed group: it becomes its first clause and the group opens.
    const wxTreeItemId clause = tree.ItemOf({0, 0});
    const wxTreeItemId delivery = tree.ItemOf({1, -1});
    EXPECT_TRUE(testing::DragOnto(tree, clause, testing::ItemPoint(tree, delivery)));
    Pump();
    // Items are looked up by position again after the drop, because the clause now has another
    // place in the tree: {0, 0} has become {1, 0}.
    EXPECT_TRUE(Labels(*dlg, tree.ItemOf({0, -1})).empty());
    EXPECT_EQ(Labels(*dlg, tree.ItemOf({1, -1})), std::vector<wxString>{"Advance"});
    EXPECT_TRUE(tree.IsExpanded(tree.ItemOf({1, -1})));
    // The moved clause stays selected, so the editor still shows its text and OK returns this
    // clause as the result.
    EXPECT_EQ(tree.GetSelectedRef(), (ClauseRef{1, 0}));
    EXPECT_EQ(dlg->GetEditor()->GetValue(), "The buyer pays {Sum} in advance.");
    testing::SaveShotIfAsked(*dlg, "clauses.png");

    Click(*dlg, wxID_OK); // the file did not exist: it is created
    EXPECT_EQ(dlg->GetReturnCode(), wxID_OK);
    EXPECT_EQ(dlg->GetResultCaption(), "Advance");
    EXPECT_EQ(dlg->GetResultText(), "The buyer pays {Sum} in advance.");
    dlg->Destroy();
    Pump();

    // Opened again: the same library, the dropped-on group still open.
    auto* again = new ClauseLibraryDialog(false, nullptr, path);
    again->Show();
    Pump();
    EXPECT_EQ(again->FindWindow(wxID_OK)->GetLabel(), "OK");
    ClauseTree& reread = *again->GetTree();
    EXPECT_EQ(Labels(*again, reread.GetRootItem()), (std::vector<wxString>{"Payment", "Delivery"}));
    // Which groups are open comes back from the file: Delivery was opened by the drop, while
    // Payment had lost its only clause.
    EXPECT_TRUE(reread.IsExpanded(reread.ItemOf({1, -1})));
    EXPECT_FALSE(reread.IsExpanded(reread.ItemOf({0, -1})));
    reread.SelectItem(reread.ItemOf({1, 0}));
    EXPECT_EQ(again->GetEditor()->GetValue(), "The buyer pays {Sum} in advance.");
    again->Destroy();
    Pump();
}

TEST_F(ClauseLibraryDialogTest, CancelLeavesTheFileAndDeleteAsks)
{
    {
        TemplateTree library;
        // A library uses the same tree as a template: its parts are the groups of clauses. This
        // one has a single group and no clause.
        ParagraphEdit(library.parts.AddNew()->format).SetName("Kept");
        ASSERT_TRUE(SaveClauses(path, library));
    }
    const std::string before = FileBytes();
    auto* dlg = new ClauseLibraryDialog(false, nullptr, path);
    dlg->Show();
    Pump();
    // The test selects nothing beforehand, yet the clause must land in the only group, where {0,
    // 0} finds it further down.
    Click(*dlg, ClauseLibraryDialog::kIdNewClause);
    Name(*dlg, "Added");
    RecordingMessageSink sink;
    // Answers are used in the order of the questions: No keeps the group, Yes deletes the clause.
    sink.answers = {Answer::No, Answer::Yes};
    dlg->GetTree()->SelectItem(dlg->GetTree()->ItemOf({0, -1}));
    Click(*dlg, ClauseLibraryDialog::kIdDelete);
    EXPECT_EQ(GetTopItems(*dlg->GetTree()).size(), 1u);
    dlg->GetTree()->SelectItem(dlg->GetTree()->ItemOf({0, 0}));
    Click(*dlg, ClauseLibraryDialog::kIdDelete);
    EXPECT_EQ(sink.questions, (std::vector<wxString>{"Do you want to delete this group of clauses?",
                                                     "Do you want to delete this clause?"}));
    EXPECT_TRUE(GetChildItems(*dlg->GetTree(), dlg->GetTree()->ItemOf({0, -1})).empty());
    dlg->Close(); // Cancel
    Pump();
    EXPECT_EQ(FileBytes(), before);
}

// A library file that cannot be read is told, and the dialog shows why and stays read-only: no
// button changes the library, and OK ends without writing over the file, which keeps what it
// held (the clauses of a damaged file may still be saved by hand; a pipe stays a pipe).
TEST_F(ClauseLibraryDialogTest, ALibraryThatCannotBeReadIsShownReadOnlyAndNeverWrittenOver)
{
    // `make` puts the unreadable file in place and `reason` is the part of the message that tells
    // this case from the others. A std::function holds it because one of the lambdas captures the
    // fixture and the others capture nothing.
    struct Case {
        const char* name;
        const char* reason;
        std::function<void(const fs::path&)> make;
    };
    const Case cases[] = {
        {"damaged", "the file is damaged.",
         [this](const fs::path& file) {
             TemplateTree library;
             for (const char* caption : {"Payment", "Delivery", "Penalties"}) {
                 TemplatePart* group = library.parts.AddNew();
                 ParagraphEdit(group->format).SetName(caption);
                 // A clause is stored as a group of its part, with the clause text in the format
                 // of that group and no items below it.
                 ParagraphEdit(group->groups.AddNew()->format)
                     .SetText("Clause of " + wxString(caption));
             }
             ASSERT_TRUE(SaveClauses(path, library));
             fs::resize_file(file, fs::file_size(file) / 2); // cut short by a lost copy
         }},
        {"too large", "the file is larger than",
         [](const fs::path& file) {
             std::ofstream(file, std::ios::binary) << "";
             // The file is stretched to one byte above the limit, the smallest size that must be
             // refused, without writing its content.
             fs::resize_file(file, kMaxObjectFileBytes + 1);
         }},
        {"a pipe", "it is not a regular file.",
         [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        // The directory is emptied and made anew for each case, since neither a file stream nor
        // mkfifo creates missing directories, and the count at the end expects a single entry.
        fs::create_directories(dir);
        const fs::path file = dir / "clauses.lst";
        c.make(file);
        const bool pipe = fs::is_fifo(file);
        // A pipe has no file size to ask for, and opening it to read would block with no writer at
        // the other end. It is therefore left out here and in the content comparison.
        const std::uintmax_t size = pipe ? 0 : fs::file_size(file);
        // Content is kept only for a small file; for the large one the size check further down has
        // to do.
        const std::string before = pipe || size > 1000 ? std::string() : FileBytes();

        // The sink has to exist before the dialog, because the message about the library comes
        // while the dialog opens.
        RecordingMessageSink sink;
        auto* dlg = new ClauseLibraryDialog(true, nullptr, path);
        dlg->Show();
        Pump();
        // ASSERT is needed here, since the next check reads the first message.
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_NE(sink.messages[0].Find("clauses.lst: " + wxString(c.reason)), wxNOT_FOUND)
            << sink.messages[0];
        EXPECT_TRUE(dlg->IsReadOnly());
        // The dialog itself says why, in full.
        auto* notice = dynamic_cast<wxStaticText*>(dlg->FindWindow(ClauseLibraryDialog::kIdNotice));
        // A missing notice is reported without ending the test, so the remaining checks still run
        // and the dialog is still destroyed.
        EXPECT_NE(notice, nullptr) << "the dialog does not say why";
        if (notice != nullptr) {
            EXPECT_TRUE(notice->IsShownOnScreen());
            EXPECT_NE(notice->GetLabel().Find(c.reason), wxNOT_FOUND) << notice->GetLabel();
            EXPECT_NE(notice->GetLabel().Find("read-only"), wxNOT_FOUND) << notice->GetLabel();
            // The right edge must lie within the window, so a long reason has to be wrapped and
            // not cut off.
            EXPECT_LE(notice->GetRect().GetRight(), dlg->GetClientSize().x);
        }
        for (const int id : {ClauseLibraryDialog::kIdNewGroup, ClauseLibraryDialog::kIdNewClause,
                             ClauseLibraryDialog::kIdRename, ClauseLibraryDialog::kIdDelete}) {
            EXPECT_FALSE(dlg->FindWindow(id)->IsEnabled()) << id;
        }
        EXPECT_FALSE(dlg->GetEditor()->IsEditable());
        EXPECT_TRUE(dlg->FindWindow(wxID_OK)->IsEnabled()); // the dialog still closes on OK

        // Click bypasses the disabled button, so this reaches the handler itself, which has to
        // refuse the change on its own.
        Click(*dlg, ClauseLibraryDialog::kIdNewGroup); // a click that slips through changes nothing
        EXPECT_TRUE(GetTopItems(*dlg->GetTree()).empty());
        Click(*dlg, wxID_OK);
        EXPECT_EQ(dlg->GetReturnCode(), wxID_OK);
        EXPECT_TRUE(dlg->GetResultText().empty());
        // Still one message: closing with OK must not try to save and so must not report a second
        // failure.
        EXPECT_EQ(sink.messages.size(), 1u);
        dlg->Destroy();
        Pump();

        // symlink_status looks at the directory entry itself and opens nothing, so it works for
        // the pipe too. A save that replaced the file would leave a regular file where the pipe
        // was.
        ASSERT_TRUE(fs::exists(fs::symlink_status(file)));
        EXPECT_EQ(fs::is_fifo(file), pipe);
        if (!pipe) {
            EXPECT_EQ(fs::file_size(file), size);
        }
        if (!before.empty()) {
            EXPECT_EQ(FileBytes(), before);
        }
        EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1)
            << "a temporary file was left beside it";
    }
}

} // namespace
} // namespace varek
